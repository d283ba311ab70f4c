/*
 * Fills a shared table pane with the convergence texts. The constructor gives the base its first
 * columns, names the base's widgets, then shows the empty state. SetConvergence makes one call to
 * the base each time: a placeholder, or the caption, rows, note and copy texts together.
 */
#include "window/ConvergencePane.h"
#include "window/UiString.h"

#include "widgets/TextBridge.h"

#include <QLabel>
#include <QPushButton>

using kelmora::ConvergenceColumns;

ConvergencePane::ConvergencePane(QWidget* parent)
    : TablePane({ConvergenceColumns.begin(), ConvergenceColumns.end()}, parent), Rows(Table),
      Note(Foot) {
    setObjectName("ConvergencePane");
    setAccessibleName(UiString("ConvergenceTab"));
    Caption->setObjectName("ConvergenceCaption");
    Rows->setObjectName("ConvergenceRows");
    Rows->setAccessibleName(UiString("ConvergenceRowsName"));
    Rows->setToolTip(UiString("ConvergenceRowsHint"));
    Note->setObjectName("ConvergenceNote");
    Copy->setObjectName("ConvergenceCopy");
    CopyLatex->setObjectName("ConvergenceCopyLatex");
    CopyMarkdown->setObjectName("ConvergenceCopyMarkdown");
    Copy->setToolTip(UiString("ConvergenceCopyHint"));
    SetConvergence(std::nullopt);
}

void ConvergencePane::SetConvergence(const std::optional<kelmora::ConvergenceTexts>& convergence,
                                     const std::string& placeholder) {
    if (!convergence) {
        ShowNothing(FromCore(placeholder));
        return;
    }
    SetColumns(convergence->columns);
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> inUse;
    // The two lists grow in step, so entry i of `inUse` marks row i of `rows`.
    for (const kelmora::ConvergenceRow& row : convergence->rows) {
        rows.emplace_back(row.cells.begin(), row.cells.end());
        inUse.push_back(row.inUse);
    }
    // The LaTeX and Markdown copies are both made from this one table, so their cells agree; the
    // plain copy is built from the texts directly.
    const kelmora::TextTable table = kelmora::ConvergenceTable(*convergence);
    Show(FromCore(convergence->caption), rows, FromCore(convergence->note),
         FromCore(ConvergenceCopyText(*convergence)), inUse, FromCore(kelmora::LatexTable(table)),
         FromCore(kelmora::MarkdownTable(table)));
}
