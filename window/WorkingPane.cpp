/*
 * Shows a calculation's working in the base pane's table, either in the standard columns or in
 * those of a chosen form. SetWorking and SetForm each set the columns, hand rows and copy texts to
 * the base's Show, then fill the two labels below, Bound and Ledger. Choosing a form here only
 * emits FormChosen; the table changes when one of the two setters is called.
 */
#include "window/WorkingPane.h"
#include "window/UiString.h"

#include "widgets/TextBridge.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using kelmora::WorkingColumns;

// The base constructor runs first, so Caption, Table and Foot already exist when Reason, Terms and
// Sum take their pointers. They are second names for the same widgets, not new ones.
WorkingPane::WorkingPane(QWidget* parent)
    : TablePane({WorkingColumns.begin(), WorkingColumns.end()}, parent), Reason(Caption),
      Terms(Table), Sum(Foot) {
    setObjectName("WorkingPane");
    setAccessibleName(UiString("WorkingTab"));
    Reason->setObjectName("WorkingReason");
    Terms->setObjectName("WorkingTerms");
    Terms->setAccessibleName(UiString("WorkingTermsName"));
    Terms->setToolTip(UiString("WorkingTermsHint"));
    Sum->setObjectName("WorkingSum");
    Copy->setObjectName("WorkingCopy");
    CopyLatex->setObjectName("WorkingCopyLatex");
    CopyMarkdown->setObjectName("WorkingCopyMarkdown");
    Copy->setToolTip(UiString("WorkingCopyHint"));

    // The form, above the reason: a row of its own at the column's top.
    auto* formRow = new QHBoxLayout;
    auto* formCaption = new QLabel(UiString("WorkingFormCaption"), this);
    FormChoice = new QComboBox(this);
    FormChoice->setObjectName("WorkingForm");
    for (const std::string_view title : kelmora::FormTitles)
        FormChoice->addItem(FromCore(std::string(title)));
    FormChoice->setAccessibleName(formCaption->text());
    FormChoice->setToolTip(UiString("WorkingFormHint"));
    formCaption->setBuddy(FormChoice);
    formRow->addWidget(formCaption);
    formRow->addWidget(FormChoice);
    formRow->addStretch();
    // Index 0 puts the row above the caption line the base has already added.
    Column()->insertLayout(0, formRow);
    // Connected after the titles are added, because the first item added changes the current index
    // and would emit FormChosen during construction. The index picks from FormKinds, so that list
    // must keep the order of FormTitles.
    connect(FormChoice, &QComboBox::currentIndexChanged, this,
            [this](int index) { emit FormChosen(kelmora::FormKinds[index]); });

    Bound = new QLabel(this);
    Bound->setObjectName("WorkingBound");
    Bound->setTextFormat(Qt::PlainText);
    Bound->setWordWrap(true);
    Bound->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Bound->setToolTip(UiString("WorkingBoundHint"));
    Column()->addWidget(Bound);

    Ledger = new QLabel(this);
    Ledger->setObjectName("WorkingLedger");
    Ledger->setTextFormat(Qt::PlainText);
    Ledger->setWordWrap(true);
    Ledger->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Ledger->setToolTip(UiString("WorkingLedgerHint"));
    Ledger->hide();
    Column()->addWidget(Ledger);
    // Comes last because the empty state also clears Bound and Ledger, which must exist by then.
    SetWorking(std::nullopt);
}

void WorkingPane::SetForm(const std::optional<kelmora::FormTexts>& form,
                          const std::string& placeholder) {
    if (!form) {
        // With no form, SetWorking makes the empty state, which also brings back the standard
        // columns.
        SetWorking(std::nullopt, placeholder);
        return;
    }
    SetColumns(form->columns);
    const kelmora::TextTable table = kelmora::FormTable(*form);
    Show(FromCore(form->title), form->rows, FromCore(form->estimate), FromCore(FormCopyText(*form)),
         {}, FromCore(kelmora::LatexTable(table)), FromCore(kelmora::MarkdownTable(table)));
    std::string steps;
    for (const std::string& step : form->steps)
        steps += (steps.empty() ? "" : "\n") + step;
    Bound->setText(FromCore(steps));
    Ledger->setText(FromCore(form->comparison));
    Ledger->setVisible(!form->comparison.empty());
}

void WorkingPane::SetWorking(const std::optional<kelmora::WorkingTexts>& working,
                             const std::string& placeholder) {
    // Done before the empty check, so an empty pane does not keep the headings of a form shown
    // earlier.
    SetColumns({WorkingColumns.begin(), WorkingColumns.end()});
    if (!working) {
        ShowNothing(FromCore(placeholder));
        // ShowNothing clears only the base's widgets; these two labels belong to this class and
        // would keep their old text.
        Bound->clear();
        Ledger->clear();
        Ledger->hide();
        return;
    }
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : working->rows)
        rows.emplace_back(row.begin(), row.end());
    const kelmora::TextTable table = kelmora::WorkingTable(*working);
    Show(FromCore(working->reason), rows, FromCore(working->sum),
         FromCore(WorkingCopyText(*working)), {}, FromCore(kelmora::LatexTable(table)),
         FromCore(kelmora::MarkdownTable(table)));
    Bound->setText(FromCore(working->bound));
    Ledger->setText(FromCore(working->ledger));
    // Hidden when there is no text, so the label takes no room in the column.
    Ledger->setVisible(!working->ledger.empty());
}
