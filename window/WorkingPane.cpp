#include "window/WorkingPane.h"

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

using kelmora::WorkingColumns;

WorkingPane::WorkingPane(QWidget* parent) : QWidget(parent) {
    setObjectName("WorkingPane");
    setAccessibleName("Working");
    setAutoFillBackground(true);

    Reason = new QLabel(this);
    Reason->setObjectName("WorkingReason");
    Reason->setTextFormat(Qt::PlainText);
    Reason->setWordWrap(true);
    Reason->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The first column's texts are the row headers.
    Terms = new FittedTable(0, static_cast<int>(WorkingColumns.size()) - 1, this);
    Terms->setObjectName("WorkingTerms");
    Terms->setAccessibleName("Terms of the estimate");
    Terms->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Terms->setSelectionMode(QAbstractItemView::ContiguousSelection);
    QStringList captions;
    for (std::size_t c = 1; c < WorkingColumns.size(); ++c)
        captions.append(FromCore(std::string(WorkingColumns[c])));
    Terms->setHorizontalHeaderLabels(captions);
    Terms->setToolTip(tr("Each row of the window: its x and y, the products of the term's "
                         "numerator and denominator as stored, the term added and the running "
                         "sum"));

    Sum = new QLabel(this);
    Sum->setObjectName("WorkingSum");
    Sum->setTextFormat(Qt::PlainText);
    Sum->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Bound = new QLabel(this);
    Bound->setObjectName("WorkingBound");
    Bound->setTextFormat(Qt::PlainText);
    Bound->setWordWrap(true);
    Bound->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Bound->setToolTip(tr("How far the estimate can lie from the sine, times 100: from "
                         "interpolating exact sines, and from the table's six decimals"));

    Copy = new QPushButton(tr("Copy"), this);
    Copy->setObjectName("WorkingCopy");
    Copy->setToolTip(tr("The full working for a spreadsheet: tab-separated, 17 significant "
                        "digits"));
    connect(Copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(copyText_); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Sum, 1);
    bottom->addWidget(Copy);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Reason);
    layout->addWidget(Terms, 1);
    layout->addLayout(bottom);
    layout->addWidget(Bound);
    SetWorking(std::nullopt);
}

void WorkingPane::SetTopInset(int inset) {
    QMargins margins = layout()->contentsMargins();
    margins.setTop(inset + 6);
    layout()->setContentsMargins(margins);
}

void WorkingPane::SetWorking(const std::optional<kelmora::WorkingTexts>& working) {
    Terms->clearContents();
    if (!working) {
        Terms->setRowCount(0);
        Reason->setText(tr("Calculate to see the working of the estimate."));
        Sum->clear();
        Bound->clear();
        copyText_.clear();
        Copy->setEnabled(false);
        return;
    }
    Reason->setText(FromCore(working->reason));
    Terms->setRowCount(static_cast<int>(working->rows.size()));
    QStringList rowHeaders;
    for (std::size_t r = 0; r < working->rows.size(); ++r) {
        const auto& row = working->rows[r];
        rowHeaders.append(FromCore(row[0]));
        for (std::size_t c = 1; c < row.size(); ++c) {
            auto* item = new QTableWidgetItem(FromCore(row[c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Terms->setItem(static_cast<int>(r), static_cast<int>(c) - 1, item);
        }
    }
    Terms->setVerticalHeaderLabels(rowHeaders);
    Terms->Refit();
    Sum->setText(FromCore(working->sum));
    Bound->setText(FromCore(working->bound));
    copyText_ = FromCore(WorkingCopyText(*working));
    Copy->setEnabled(true);
}
