/*
 * Builds and runs the pane where a student's answer is typed and its check is shown. Input leaves
 * through Typed, Tolerance, Decimals and TypedEntries. The pane does no checking itself: a click
 * on Check or Enter in the estimate or error field emits CheckAsked, and the finished result comes
 * back through ShowResult, or ShowTableau for the table's entries. SetRows and SetEntries lay out
 * the two tables and compare with the lists kept from the last call, so that repeating a call
 * leaves typed text alone. ShowResult also stores the three copy texts that the copy buttons put
 * on the clipboard.
 */
#include "window/CheckPane.h"
#include "window/UiString.h"

#include "session/CheckForm.h"

#include "session/ViewTexts.h"
#include "widgets/DisplayText.h"
#include "widgets/TextBridge.h"

#include <QAccessible>
#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The view is copied into a string first because FromCore takes a std::string, and a string_view
// doesn't convert to one implicitly.
QString Core(std::string_view text) {
    return FromCore(std::string(text));
}

// Plain text is set so that a "<" in a line is shown as typed; QLabel would otherwise guess the
// format from the text. ShowMarked switches a label to rich text while it carries a mark.
QLabel* Line(QWidget* parent, const char* name) {
    auto* line = new QLabel(parent);
    line->setObjectName(name);
    line->setWordWrap(true);
    line->setTextFormat(Qt::PlainText);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return line;
}

// A stretch of a check's line as it is shown: on one line (control and bidirectional
// characters as the placeholder) and shortened as the error box shortens, both of its ends
// kept, its long runs too, so that a 10,000-digit answer neither widens the pane nor hides
// the digit marked beside it.
QString Shown(const std::string& text) {
    constexpr qsizetype kLongestRun = 40; // as the error box's
    // Works from the inside out: the text is shortened first, so the two later steps handle what
    // is left of a long answer and not all of it.
    return WithShortRuns(OnOneLine(ShortenedAtClusters(FromCore(text), kelmora::CheckShownHead,
                                                       kelmora::CheckShownTail)),
                         kLongestRun);
}

// A line with one stretch of it marked (underlined and bold), the rest as plain text; the
// whole line, where it had to be shortened, as the tooltip and the accessible description.
void ShowMarked(QLabel* label, const std::string& text, std::size_t at, std::size_t length) {
    // The npos test must come first: npos + length wraps round, so with a length of 5 the sum is 4
    // and would pass for a text of four bytes or more. A mark that runs past the end of the text
    // is dropped, and the line is shown plain.
    const bool marked = at != std::string::npos && at + length <= text.size();
    // The offsets count bytes of the UTF-8 text, so the text is cut before it is converted to
    // QString. For "1.2345" with at 4 and length 1 the pieces are "1.23", "4" and "5". The text on
    // either side is shortened separately, which keeps the characters next to the mark; the mark
    // itself is not shortened.
    const QString before = Shown(marked ? text.substr(0, at) : text);
    const QString mark = marked ? OnOneLine(FromCore(text.substr(at, length))) : QString();
    const QString after = marked ? Shown(text.substr(at + length)) : QString();
    const QString shown = before + mark + after;
    // Put on one line as the shown text is, so that a replaced control character alone doesn't
    // count as shortening. When the two are equal the description and tooltip are set empty, which
    // clears those of an earlier result on the same label.
    const QString whole = OnOneLine(FromCore(text));
    label->setAccessibleName(shown);
    label->setAccessibleDescription(shown == whole ? QString() : whole);
    label->setToolTip(shown == whole ? QString() : whole);
    if (!marked) {
        label->setTextFormat(Qt::PlainText);
        label->setText(shown);
        return;
    }
    // The pieces are escaped one by one and the tags added afterwards; escaping the joined string
    // would show the tags as text.
    label->setTextFormat(Qt::RichText);
    label->setText(before.toHtmlEscaped() + "<u><b>" + mark.toHtmlEscaped() + "</b></u>" +
                   after.toHtmlEscaped());
}

} // namespace

// Creates the widgets with the pane as parent, which therefore deletes them. Results, lists and
// the entries table start hidden or empty until the Show and Set methods fill them.
CheckPane::CheckPane(QWidget* parent) : QWidget(parent) {
    setObjectName("CheckPane");
    setAccessibleName(UiString("CheckTab"));
    setAutoFillBackground(true);
    setToolTip(Core(kelmora::CheckHint));
    Caption = Line(this, "CheckCaption");
    Caption->setText(Core(kelmora::CheckInvitation));

    Estimate = new QLineEdit(this);
    Estimate->setObjectName("CheckEstimate");
    Error = new QLineEdit(this);
    Error->setObjectName("CheckError");
    CheckButton = new QPushButton(Core(kelmora::CheckButtonCaption), this);
    CheckButton->setObjectName("CheckButton");
    auto* form = new QFormLayout;
    form->addRow(Core(kelmora::CheckEstimateCaption), Estimate);
    form->addRow(Core(kelmora::CheckErrorCaption), Error);
    ToleranceBox = new QSpinBox(this);
    ToleranceBox->setObjectName("CheckTolerance");
    ToleranceBox->setRange(0, kelmora::MostCheckTolerance);
    ToleranceBox->setToolTip(Core(kelmora::CheckToleranceHint));
    form->addRow(Core(kelmora::CheckToleranceCaption), ToleranceBox);
    DecimalsBox = new QSpinBox(this);
    DecimalsBox->setObjectName("CheckDecimals");
    DecimalsBox->setRange(0, kelmora::MostAskedDecimals);
    // QSpinBox shows this text in place of its minimum, so Decimals returns 0 while it is
    // displayed.
    DecimalsBox->setSpecialValueText(Core(kelmora::CheckDecimalsAsWritten));
    DecimalsBox->setToolTip(Core(kelmora::CheckDecimalsHint));
    form->addRow(Core(kelmora::CheckDecimalsCaption), DecimalsBox);

    Terms = new QTableWidget(0, 3, this);
    Terms->setObjectName("CheckTerms");
    Terms->setAccessibleName(UiString("CheckTermsName"));
    QStringList captions;
    for (const std::string_view caption : kelmora::CheckTermColumns)
        captions.append(Core(caption));
    Terms->setHorizontalHeaderLabels(captions);
    Terms->verticalHeader()->hide();
    Terms->horizontalHeader()->setStretchLastSection(true);
    Terms->setToolTip(UiString("CheckTermsHint"));
    // Tab leaves the table (its arrows move within it); only the terms' column takes the
    // current cell, the rows and x values being labels.
    Terms->setTabKeyNavigation(false);
    // Lets eventFilter see the table's key presses before the table handles them.
    Terms->installEventFilter(this);
    // Moving the cell emits the signal again, now with column 2, so the second call does nothing
    // and the recursion ends. A click on row 4, column 0 thus lands on row 4, column 2. The row is
    // -1 when there is no current cell, and that is left as it is.
    connect(Terms, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0 && column != 2)
            Terms->setCurrentCell(row, 2);
    });

    Table = new QTableWidget(0, 1, this);
    Table->setObjectName("CheckTable");
    Table->setAccessibleName(UiString("CheckTableName"));
    Table->setToolTip(UiString("CheckTableHint"));
    Table->setHorizontalHeaderLabels({UiString("CheckTableYours")});
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->setTabKeyNavigation(false);
    // Stays hidden until SetEntries is given names.
    Table->hide();

    Verdict = Line(this, "CheckVerdict");
    ErrorVerdict = Line(this, "CheckErrorVerdict");
    TermLine = Line(this, "CheckTermLine");
    SlipsCaption = Line(this, "CheckSlipsCaption");
    SlipsCaption->setText(Core(kelmora::CheckSlipsCaption));
    SlipsCaption->hide();
    Slips = new QListWidget(this);
    Slips->setObjectName("CheckSlips");
    Slips->setAccessibleName(Core(kelmora::CheckSlipsCaption));
    Slips->setWordWrap(true);
    Slips->hide();
    PossibleToggle = new QPushButton(this);
    PossibleToggle->setObjectName("CheckPossibleToggle");
    PossibleToggle->setCheckable(true);
    PossibleToggle->setFlat(true);
    PossibleToggle->setToolTip(Core(kelmora::CheckPossibleHint));
    PossibleToggle->hide();
    PossibleSlips = new QListWidget(this);
    PossibleSlips->setObjectName("CheckPossibleSlips");
    // A name for a count of 0, replaced in ShowResult by the toggle's text with the real count.
    PossibleSlips->setAccessibleName(Core(kelmora::CheckPossibleCaption(0)));
    PossibleSlips->setWordWrap(true);
    PossibleSlips->hide();
    Nothing = Line(this, "CheckNothing");
    TableLine = Line(this, "CheckTableLine");
    TableSlips = new QListWidget(this);
    TableSlips->setObjectName("CheckTableSlips");
    TableSlips->setAccessibleName(UiString("CheckTableName"));
    TableSlips->setWordWrap(true);
    TableSlips->hide();
    Copy = new QPushButton(UiString("Copy"), this);
    Copy->setObjectName("CheckCopy");
    // The copy buttons stay disabled until ShowResult has stored something for them to copy.
    Copy->setEnabled(false);
    CopyLatex = new QPushButton(Core(kelmora::CopyLatexCaption), this);
    CopyLatex->setObjectName("CheckCopyLatex");
    CopyLatex->setToolTip(Core(kelmora::CopyLatexHint));
    CopyLatex->setEnabled(false);
    CopyMarkdown = new QPushButton(Core(kelmora::CopyMarkdownCaption), this);
    CopyMarkdown->setObjectName("CheckCopyMarkdown");
    CopyMarkdown->setToolTip(Core(kelmora::CopyMarkdownHint));
    CopyMarkdown->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CheckButton);
    buttons->addStretch(1);
    buttons->addWidget(Copy);
    buttons->addWidget(CopyLatex);
    buttons->addWidget(CopyMarkdown);
    // Kept as a member because SetTopInset changes its margins later. The tables and lists added
    // with stretch 1 share the spare height, and hidden widgets take up none.
    column_ = new QVBoxLayout(this);
    column_->addWidget(Caption);
    column_->addLayout(form);
    column_->addWidget(Terms, 1);
    column_->addWidget(Table, 1);
    column_->addLayout(buttons);
    column_->addWidget(Verdict);
    column_->addWidget(ErrorVerdict);
    column_->addWidget(TermLine);
    column_->addWidget(SlipsCaption);
    column_->addWidget(Slips, 1);
    column_->addWidget(PossibleToggle, 0, Qt::AlignLeft);
    column_->addWidget(PossibleSlips, 1);
    column_->addWidget(Nothing);
    column_->addWidget(TableLine);
    column_->addWidget(TableSlips);

    // The keyboard's order: the fields, the terms, then Check and the copies.
    QWidget::setTabOrder(Estimate, Error);
    // Each call places its second widget straight after its first, so the chain has to be built in
    // this order, every pair starting where the last one ended.
    QWidget::setTabOrder(Error, ToleranceBox);
    QWidget::setTabOrder(ToleranceBox, DecimalsBox);
    QWidget::setTabOrder(DecimalsBox, Terms);
    QWidget::setTabOrder(Terms, Table);
    QWidget::setTabOrder(Table, CheckButton);
    QWidget::setTabOrder(CheckButton, Copy);
    QWidget::setTabOrder(Copy, CopyLatex);
    QWidget::setTabOrder(CopyLatex, CopyMarkdown);
    QWidget::setTabOrder(CopyMarkdown, Slips);
    QWidget::setTabOrder(Slips, PossibleToggle);
    QWidget::setTabOrder(PossibleToggle, PossibleSlips);
    connect(CheckButton, &QPushButton::clicked, this, &CheckPane::CheckAsked);
    connect(PossibleToggle, &QPushButton::toggled, PossibleSlips, &QWidget::setVisible);
    connect(Estimate, &QLineEdit::returnPressed, this, &CheckPane::CheckAsked);
    connect(Error, &QLineEdit::returnPressed, this, &CheckPane::CheckAsked);
    // The stored text is read at the click, so the copy is of the last result shown, even if the
    // fields have been edited since.
    connect(Copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(copyText_); });
    connect(CopyLatex, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(latex_); });
    connect(CopyMarkdown, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(markdown_); });
}

void CheckPane::SetTopInset(int inset) {
    QMargins margins = column_->contentsMargins();
    // Only the top margin changes: an inset of 30 gives 36, and the sides and bottom keep their
    // values.
    margins.setTop(inset + 6);
    column_->setContentsMargins(margins);
}

// Rows equal in number, label and x value leave the table untouched, typed terms included. Any
// difference rebuilds it all and empties the whole terms column. The sizes are compared first
// because std::equal reads as many elements of rows_ as rows has.
void CheckPane::SetRows(const std::vector<kelmora::CheckRow>& rows) {
    const bool same = rows.size() == rows_.size() &&
                      std::equal(rows.begin(), rows.end(), rows_.begin(),
                                 [](auto& a, auto& b) { return a.row == b.row && a.x == b.x; });
    if (same)
        return;
    rows_ = rows;
    Terms->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(FromCore(c == 0 ? rows[r].row : rows[r].x));
            // Removing just the editable flag leaves the label cells enabled and selectable. The
            // table owns the items it is given and deletes those they replace.
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Terms->setItem(r, c, item);
        }
        // An empty item is needed here, as FillTerms writes only into cells that have one.
        Terms->setItem(r, 2, new QTableWidgetItem);
    }
}

bool CheckPane::eventFilter(QObject* watched, QEvent* event) {
    // (While a cell is edited its editor takes the keys, so this is the table's own paste.)
    if (watched == Terms && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        // currentRow is -1 without a current cell, and the paste then starts at row 0. The text is
        // passed on unsplit, and returning true keeps the key from the table.
        emit TermsPasted(std::max(0, Terms->currentRow()), QGuiApplication::clipboard()->text());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The same names in the same order keep what was typed. Other names give empty cells, hide the
// table if there are none, and clear the earlier check, which belonged to the old entries.
void CheckPane::SetEntries(const std::vector<std::string>& names) {
    if (names == entries_)
        return;
    entries_ = names;
    Table->setRowCount(static_cast<int>(names.size()));
    QStringList headers;
    for (int r = 0; r < static_cast<int>(names.size()); ++r) {
        headers.append(FromCore(names[static_cast<std::size_t>(r)]));
        Table->setItem(r, 0, new QTableWidgetItem);
    }
    Table->setVerticalHeaderLabels(headers);
    Table->setVisible(!names.empty());
    ShowTableau(std::nullopt);
}

std::vector<std::string> CheckPane::TypedEntries() const {
    std::vector<std::string> typed;
    // A blank cell gives an empty string and is not skipped, so that position r still belongs to
    // the r-th name.
    for (int r = 0; r < Table->rowCount(); ++r)
        typed.push_back(Table->item(r, 0) ? ToCore(Table->item(r, 0)->text()) : std::string());
    return typed;
}

// Without a result the line and the list are cleared and the list is hidden.
void CheckPane::ShowTableau(const std::optional<kelmora::TableauResult>& result) {
    TableLine->setText(result ? FromCore(result->line) : QString());
    TableSlips->clear();
    if (result)
        for (const kelmora::Slip& slip : result->slips) {
            // Constructing the item with the list as parent also appends it, so no separate add is
            // needed.
            auto* item = new QListWidgetItem(FromCore(slip.text), TableSlips);
            item->setToolTip(FromCore(slip.kind + " (" +
                                      std::string(kelmora::CertaintyName(slip.certainty)) +
                                      "): " + slip.value));
        }
    TableSlips->setVisible(TableSlips->count() > 0);
}

// Terms that would fall below the last row find no item and are dropped: with 6 rows, three terms
// from row 4 fill rows 4 and 5, and the third is ignored. Cells beyond the block keep their text.
void CheckPane::FillTerms(int row, const std::vector<std::string>& terms) {
    for (std::size_t k = 0; k < terms.size(); ++k)
        if (QTableWidgetItem* item = Terms->item(row + static_cast<int>(k), 2))
            item->setText(FromCore(terms[k]));
}

// Hands over the raw text, one string per row with blanks kept, so that a term's index is its
// row's; CheckForm makes the answer from it.
kelmora::Answer CheckPane::Typed() const {
    std::vector<std::string> terms;
    for (int r = 0; r < Terms->rowCount(); ++r) {
        const QTableWidgetItem* item = Terms->item(r, 2);
        terms.push_back(item ? ToCore(item->text()) : std::string());
    }
    return kelmora::CheckForm::TypedAnswer(ToCore(Estimate->text()), ToCore(Error->text()), terms);
}

int CheckPane::Tolerance() const {
    return ToleranceBox->value();
}

int CheckPane::Decimals() const {
    return DecimalsBox->value();
}

// Replaces everything from the previous result. Both slip lists are cleared before filling because
// the visibility and captions below depend on their counts.
void CheckPane::ShowResult(const kelmora::CheckResult& result) {
    ShowMarked(Verdict, result.line, result.markAt, result.markLength);
    ShowMarked(ErrorVerdict, result.errorLine, result.errorMarkAt, result.errorMarkLength);
    ErrorVerdict->setVisible(!result.errorLine.empty());
    // npos means no mark, so the line is shown plain but still shortened.
    ShowMarked(TermLine, result.termLine, std::string::npos, 0);
    TermLine->setVisible(!result.termLine.empty());
    Slips->clear();
    PossibleSlips->clear();
    for (const kelmora::Slip& slip : result.slips) {
        const bool likely = slip.certainty == kelmora::Certainty::Likely;
        // Any certainty other than Likely goes to the folded list.
        auto* item = new QListWidgetItem(Shown(slip.text), likely ? Slips : PossibleSlips);
        item->setToolTip(FromCore(slip.kind + ": " + slip.value));
    }
    // The likely slips shown; the possible ones folded under them, a click away.
    const int possible = PossibleSlips->count();
    // Shown for possible slips too, as the caption stands above both lists.
    SlipsCaption->setVisible(!result.slips.empty());
    Slips->setVisible(Slips->count() > 0);
    PossibleToggle->setText(
        Core(kelmora::CheckPossibleCaption(static_cast<std::size_t>(possible))));
    PossibleSlips->setAccessibleName(PossibleToggle->text());
    PossibleToggle->setVisible(possible > 0);
    // The possible slips start open only when there are no likely ones: 0 likely and 3 possible
    // opens the list, 2 likely and 3 possible leaves it folded. This overrides what the user chose
    // for the previous result.
    PossibleToggle->setChecked(possible > 0 && Slips->count() == 0);
    // toggled is emitted only when the state changes, so the list's visibility is set here
    // directly as well.
    PossibleSlips->setVisible(PossibleToggle->isChecked());
    ShowMarked(Nothing, result.nothing, std::string::npos, 0);
    Nothing->setVisible(!result.nothing.empty());
    // The copies are made from the result and not from the labels, whose text may have been
    // shortened.
    copyText_ = FromCore(kelmora::CheckCopyText(result));
    const kelmora::TextTable table = kelmora::CheckTable(result);
    latex_ = FromCore(kelmora::LatexTable(table));
    markdown_ = FromCore(kelmora::MarkdownTable(table));
    Copy->setEnabled(true);
    CopyLatex->setEnabled(true);
    CopyMarkdown->setEnabled(true);
    // Sent last, once ShowMarked has given the verdict its new accessible name and the rest of the
    // pane is up to date.
    QAccessibleEvent announce(Verdict, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&announce);
}
