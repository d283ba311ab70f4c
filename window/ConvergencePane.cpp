#include "window/ConvergencePane.h"

#include "widgets/TextBridge.h"
#include "window/FittedTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using kelmora::ConvergenceColumns;

ConvergencePane::ConvergencePane(QWidget* parent) : QWidget(parent) {
    setObjectName("ConvergencePane");
    setAccessibleName("Convergence");
    setAutoFillBackground(true);

    Caption = new QLabel(this);
    Caption->setObjectName("ConvergenceCaption");
    Caption->setTextFormat(Qt::PlainText);
    Caption->setWordWrap(true);
    Caption->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The first column's texts are the row headers.
    Rows = new FittedTable(0, static_cast<int>(ConvergenceColumns.size()) - 1, this);
    Rows->setObjectName("ConvergenceRows");
    Rows->setAccessibleName("Estimate by points count");
    Rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Rows->setSelectionMode(QAbstractItemView::ContiguousSelection);
    QStringList captions;
    for (std::size_t c = 1; c < ConvergenceColumns.size(); ++c)
        captions.append(FromCore(std::string(ConvergenceColumns[c])));
    Rows->setHorizontalHeaderLabels(captions);
    Rows->setToolTip(tr("The estimate at this angle with every points count, each made as "
                        "Calculate makes it: the error falls as points are added until the "
                        "table's six decimals dominate, and never exceeds its bound"));

    Note = new QLabel(this);
    Note->setObjectName("ConvergenceNote");
    Note->setTextFormat(Qt::PlainText);
    Note->setWordWrap(true);

    Copy = new QPushButton(tr("Copy"), this);
    Copy->setObjectName("ConvergenceCopy");
    Copy->setToolTip(tr("The table for a spreadsheet: tab-separated"));
    connect(Copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(copyText_); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Note, 1);
    bottom->addWidget(Copy);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Caption);
    layout->addWidget(Rows, 1);
    layout->addLayout(bottom);
    SetConvergence(std::nullopt);
}

void ConvergencePane::SetTopInset(int inset) {
    QMargins margins = layout()->contentsMargins();
    margins.setTop(inset + 6);
    layout()->setContentsMargins(margins);
}

void ConvergencePane::SetConvergence(const std::optional<kelmora::ConvergenceTexts>& convergence) {
    Rows->clearContents();
    if (!convergence) {
        Rows->setRowCount(0);
        Caption->setText(tr("Calculate to see the estimate with every points count."));
        Note->clear();
        copyText_.clear();
        Copy->setEnabled(false);
        return;
    }
    Caption->setText(FromCore(convergence->caption));
    Rows->setRowCount(static_cast<int>(convergence->rows.size()));
    QStringList rowHeaders;
    for (std::size_t r = 0; r < convergence->rows.size(); ++r) {
        const kelmora::ConvergenceRow& row = convergence->rows[r];
        rowHeaders.append(FromCore(row.cells[0]));
        for (std::size_t c = 1; c < row.cells.size(); ++c) {
            auto* item = new QTableWidgetItem(FromCore(row.cells[c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (row.inUse) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            Rows->setItem(static_cast<int>(r), static_cast<int>(c) - 1, item);
        }
    }
    Rows->setVerticalHeaderLabels(rowHeaders);
    Rows->Refit();
    Note->setText(FromCore(convergence->note));
    copyText_ = FromCore(ConvergenceCopyText(*convergence));
    Copy->setEnabled(true);
}
