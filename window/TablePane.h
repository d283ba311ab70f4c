#pragma once

#include "window/FittedTable.h"

#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

// A side pane view of one table of texts from the core: a line above it, the table (each row's
// first text its row header, for screen readers too), a line and Copy below it.
class TablePane : public QWidget {
    Q_OBJECT
public:
    // `columns`: the captions, the row header's first.
    TablePane(const std::vector<std::string_view>& columns, QWidget* parent);

    // Room left at the top for what sits above the pane.
    void SetTopInset(int inset);

    QLabel* Caption;
    FittedTable* Table;
    QLabel* Foot;
    QPushButton* Copy;
    QPushButton* CopyLatex;
    QPushButton* CopyMarkdown;

protected:
    // The rows (each with its row header first), the lines and the texts Copy, Copy as LaTeX
    // and Copy as Markdown put on the clipboard; the rows `bold` says, in bold.
    void Show(const QString& caption, const std::vector<std::vector<std::string>>& rows,
              const QString& foot, const QString& copyText, const std::vector<bool>& bold = {},
              const QString& latex = {}, const QString& markdown = {});
    // New captions (a rule adds columns), the row header's first.
    void SetColumns(const std::vector<std::string>& columns);
    // Before there is anything to show: the invitation above an empty table.
    void ShowNothing(const QString& invitation);
    QVBoxLayout* Column() const { return column_; }

private:
    QVBoxLayout* column_;
    std::vector<std::string> columns_;
    QString copyText_, latex_, markdown_;
};
