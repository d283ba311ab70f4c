#include "window/TablePane.h"
#include "window/UiString.h"

#include "session/ViewTexts.h"
#include "widgets/TextBridge.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* TextLine(QWidget* parent) {
    auto* line = new QLabel(parent);
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return line;
}

} // namespace

TablePane::TablePane(const std::vector<std::string_view>& columns, QWidget* parent)
    : QWidget(parent) {
    setAutoFillBackground(true);
    Caption = TextLine(this);
    Table = new FittedTable(0, 0, this);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    SetColumns({columns.begin(), columns.end()});
    Foot = TextLine(this);
    Copy = new QPushButton(UiString("Copy"), this);
    connect(Copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(copyText_); });
    const auto core = [](std::string_view text) { return FromCore(std::string(text)); };
    CopyLatex = new QPushButton(core(kelmora::CopyLatexCaption), this);
    CopyLatex->setToolTip(core(kelmora::CopyLatexHint));
    connect(CopyLatex, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(latex_); });
    CopyMarkdown = new QPushButton(core(kelmora::CopyMarkdownCaption), this);
    CopyMarkdown->setToolTip(core(kelmora::CopyMarkdownHint));
    connect(CopyMarkdown, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(markdown_); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Foot, 1);
    bottom->addWidget(Copy);
    auto* documents = new QHBoxLayout;
    documents->addStretch(1);
    documents->addWidget(CopyLatex);
    documents->addWidget(CopyMarkdown);
    column_ = new QVBoxLayout(this);
    column_->addWidget(Caption);
    column_->addWidget(Table, 1);
    column_->addLayout(bottom);
    column_->addLayout(documents);
}

void TablePane::SetTopInset(int inset) {
    QMargins margins = column_->contentsMargins();
    margins.setTop(inset + 6);
    column_->setContentsMargins(margins);
}

void TablePane::SetColumns(const std::vector<std::string>& columns) {
    if (columns == columns_)
        return; // unchanged: the header keeps its widths
    columns_ = columns;
    QStringList captions;
    for (std::size_t c = 1; c < columns.size(); ++c)
        captions.append(FromCore(columns[c]));
    Table->setColumnCount(static_cast<int>(captions.size()));
    Table->setHorizontalHeaderLabels(captions);
}

void TablePane::ShowNothing(const QString& invitation) {
    Table->clearContents();
    Table->setRowCount(0);
    Caption->setText(invitation);
    Foot->clear();
    copyText_.clear();
    latex_.clear();
    markdown_.clear();
    Copy->setEnabled(false);
    CopyLatex->setEnabled(false);
    CopyMarkdown->setEnabled(false);
}

void TablePane::Show(const QString& caption, const std::vector<std::vector<std::string>>& rows,
                     const QString& foot, const QString& copyText, const std::vector<bool>& bold,
                     const QString& latex, const QString& markdown) {
    Table->clearContents();
    Caption->setText(caption);
    Table->setRowCount(static_cast<int>(rows.size()));
    QStringList rowHeaders;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rowHeaders.append(FromCore(rows[r].empty() ? std::string() : rows[r][0]));
        for (std::size_t c = 1; c < rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(FromCore(rows[r][c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (r < bold.size() && bold[r]) {
                QFont font = Table->font();
                font.setBold(true);
                item->setFont(font);
            }
            Table->setItem(static_cast<int>(r), static_cast<int>(c) - 1, item);
        }
    }
    Table->setVerticalHeaderLabels(rowHeaders);
    Table->Refit();
    Foot->setText(foot);
    copyText_ = copyText;
    latex_ = latex;
    markdown_ = markdown;
    Copy->setEnabled(true);
    CopyLatex->setEnabled(!latex.isEmpty());
    CopyMarkdown->setEnabled(!markdown.isEmpty());
}
