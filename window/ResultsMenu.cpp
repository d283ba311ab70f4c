#include "window/ResultsMenu.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

#include <utility>

void AddCopyResults(QLineEdit* field, std::function<QString()> resultsText) {
    field->setToolTip(QCoreApplication::translate(
        "TForm2", "Right-click for Copy Results: all the results for a spreadsheet"));
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(field, &QWidget::customContextMenuRequested, field,
                     [field, resultsText = std::move(resultsText)](QPoint at) {
                         QMenu* menu = field->createStandardContextMenu();
                         menu->setObjectName("ResultsMenu");
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         menu->addSeparator();
                         menu->addAction(QCoreApplication::translate("TForm2", "Copy &Results"),
                                         field, [resultsText] {
                                             QGuiApplication::clipboard()->setText(resultsText());
                                         });
                         menu->popup(field->mapToGlobal(at));
                     });
}
