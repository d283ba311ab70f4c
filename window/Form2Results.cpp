// Taking the results out: "Copy Results" in the result fields' menus.
#include "widgets/TextBridge.h"
#include "window/Form2.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

QString TForm2::ResultsText() const {
    return FromCore(session_->ResultsText());
}

void TForm2::CopyResults() const {
    QGuiApplication::clipboard()->setText(ResultsText());
}

// The field's own menu (Copy, Select All, ...) with "Copy Results" below it.
void TForm2::AddCopyResults(QLineEdit* field) {
    field->setToolTip(tr("Right-click for Copy Results: all the results for a spreadsheet"));
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field, &QWidget::customContextMenuRequested, field, [this, field](QPoint at) {
        QMenu* menu = field->createStandardContextMenu();
        menu->setObjectName("ResultsMenu");
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        menu->addAction(tr("Copy &Results"), this, [this] { CopyResults(); });
        menu->popup(field->mapToGlobal(at));
    });
}
