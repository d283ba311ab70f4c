#pragma once

#include <QTableWidget>

// A read-only table of texts whose columns all stay in view: where the texts are wider than the
// table at the window's font, the table's font shrinks (down to 6 points) instead of the view
// scrolling sideways. Items given a bold font stay bold at the table's size. Refit after the
// texts change; a resize refits by itself.
class FittedTable : public QTableWidget {
    Q_OBJECT
public:
    FittedTable(int rows, int columns, QWidget* parent);
    void Refit();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
