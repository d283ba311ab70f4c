/*
 * Replaces a field's context menu by one built afresh at each request, the field's standard
 * entries plus one that copies all the results.
 */
#include "window/ResultsMenu.h"

#include "session/ViewTexts.h"
#include "widgets/TextBridge.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

#include <utility>

void AddCopyResults(QLineEdit* field, std::function<QString()> resultsText) {
    field->setToolTip(FromCore(std::string(kelmora::CopyResultsHint)));
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        field, &QWidget::customContextMenuRequested, field,
        [field, resultsText = std::move(resultsText)](QPoint at) {
            QMenu* menu = field->createStandardContextMenu();
            menu->setObjectName("ResultsMenu");
            // popup() returns while the menu is still open, so the menu lives on the heap and
            // deletes itself when closed.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addSeparator();
            // The desktop's menus mark an access key: Alt+R.
            const QString caption =
                FromCore(std::string(kelmora::CopyResultsCaption)).replace(" R", " &R");
            // The text is asked for when the entry is chosen, not when the menu opens.
            menu->addAction(caption, field, [resultsText] {
                QGuiApplication::clipboard()->setText(resultsText());
            });
            menu->popup(field->mapToGlobal(at));
        });
}
