#include "window/ConvergencePane.h"

#include "widgets/TextBridge.h"

#include <QLabel>
#include <QPushButton>

using kelmora::ConvergenceColumns;

ConvergencePane::ConvergencePane(QWidget* parent)
    : TablePane({ConvergenceColumns.begin(), ConvergenceColumns.end()}, parent), Rows(Table),
      Note(Foot) {
    setObjectName("ConvergencePane");
    setAccessibleName("Convergence");
    Caption->setObjectName("ConvergenceCaption");
    Rows->setObjectName("ConvergenceRows");
    Rows->setAccessibleName("Estimate by points count");
    Rows->setToolTip(tr("The estimate at this angle with every points count, each made as "
                        "Calculate makes it: the error falls as points are added until the "
                        "table's six decimals dominate, and never exceeds its bound"));
    Note->setObjectName("ConvergenceNote");
    Copy->setObjectName("ConvergenceCopy");
    CopyLatex->setObjectName("ConvergenceCopyLatex");
    CopyMarkdown->setObjectName("ConvergenceCopyMarkdown");
    Copy->setToolTip(tr("The table for a spreadsheet: tab-separated"));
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
    for (const kelmora::ConvergenceRow& row : convergence->rows) {
        rows.emplace_back(row.cells.begin(), row.cells.end());
        inUse.push_back(row.inUse);
    }
    const kelmora::TextTable table = kelmora::ConvergenceTable(*convergence);
    Show(FromCore(convergence->caption), rows, FromCore(convergence->note),
         FromCore(ConvergenceCopyText(*convergence)), inUse, FromCore(kelmora::LatexTable(table)),
         FromCore(kelmora::MarkdownTable(table)));
}
