#include "window/FittedTable.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {
constexpr int kSmallestPointSize = 6;
}

FittedTable::FittedTable(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent) {
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void FittedTable::Refit() {
    const QFont base = parentWidget() ? parentWidget()->font() : font();
    QFont font = base;
    for (int size = base.pointSize(); size >= kSmallestPointSize; --size) {
        font.setPointSize(size);
        setFont(font);
        QFont bold = font;
        bold.setBold(true);
        for (int r = 0; r < rowCount(); ++r)
            for (int c = 0; c < columnCount(); ++c)
                if (QTableWidgetItem* cell = item(r, c);
                    cell && cell->data(Qt::FontRole).isValid() && cell->font().bold())
                    cell->setFont(bold);
        resizeColumnsToContents();
        const int room = width() - 2 * frameWidth() - verticalHeader()->sizeHint().width() -
                         (verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0);
        if (horizontalHeader()->length() <= room)
            break;
    }
}

void FittedTable::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    Refit();
}
