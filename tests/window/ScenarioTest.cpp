// The scenarios that the desktop window and the browser edition share (tests/scenarios/), run
// here through the real widgets with the user's keys and clicks.
#include "core/NumberText.h"
#include "tests/GuiTest.h"
#include "widgets/PushButton.h"
#include "widgets/SpinArrows.h"
#include "widgets/SpinEdit.h"
#include "widgets/StringGrid.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

class ScenarioTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm2> form_;

    StringGrid* Grid() const { return form_->StringGrid1; }
    QWidget* Control(const QString& name) const {
        auto* control = form_->findChild<QWidget*>(name);
        if (!control)
            qFatal("no control named %s", qPrintable(name));
        return control;
    }
    QLineEdit* Field(const QString& name) const { return qobject_cast<QLineEdit*>(Control(name)); }
    static QPoint At(const QJsonValue& value) {
        const QJsonArray cell = value.toArray();
        return {cell.at(0).toInt(), cell.at(1).toInt()};
    }
    void ClickCell(QPoint cell) {
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {},
                          Grid()->CellRect(cell.x(), cell.y()).center());
    }
    QString Shown(const QString& name) const {
        if (name.startsWith("cell ")) {
            const QStringList at = name.split(u' ');
            return Grid()->Cell(at[1].toInt(), at[2].toInt());
        }
        return Field(name)->text();
    }

    void Run(const QJsonObject& step) {
        if (step.contains("type")) {
            QLineEdit* edit = Field(step["type"].toString());
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
            edit->selectAll();
            const QString text = step["text"].toString();
            if (text.isEmpty())
                QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, text);
        } else if (step.contains("click")) {
            QTest::mouseClick(Control(step["click"].toString()), Qt::LeftButton);
        } else if (step.contains("arrow")) {
            auto* spin = qobject_cast<SpinEdit*>(Control(step["arrow"].toString()));
            const QRect arrow =
                step["up"].toBool() ? spin->Arrows()->UpRect() : spin->Arrows()->DownRect();
            QTest::mouseClick(spin->Arrows(), Qt::LeftButton, {}, arrow.center());
        } else if (step.contains("key")) {
            QWidget* control = Control(step["key"].toString());
            control->setFocus();
            QTest::keyClick(control, step["name"].toString() == "Up" ? Qt::Key_Up : Qt::Key_Down);
        } else if (step.contains("focus")) {
            QWidget* control = Control(step["focus"].toString());
            control->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(control->hasFocus());
        } else if (step.contains("cell")) {
            ClickCell(At(step["cell"]));
            QTest::keyClick(Grid(), Qt::Key_Backspace);
            QTest::keyClicks(Grid()->Editor(), step["text"].toString());
            QTest::keyClick(Grid()->Editor(), Qt::Key_Return);
        } else if (step.contains("select")) {
            const QPoint from = At(step["select"]), to = At(step["to"]);
            ClickCell(from);
            for (int c = from.x(); c != to.x(); c += to.x() > from.x() ? 1 : -1)
                QTest::keyClick(Grid(), to.x() > from.x() ? Qt::Key_Right : Qt::Key_Left,
                                Qt::ShiftModifier);
            for (int r = from.y(); r != to.y(); r += to.y() > from.y() ? 1 : -1)
                QTest::keyClick(Grid(), to.y() > from.y() ? Qt::Key_Down : Qt::Key_Up,
                                Qt::ShiftModifier);
        } else if (step.contains("paste")) {
            const QPoint at = At(step["paste"]);
            Grid()->setFocus();
            Grid()->SetCurrentCell(at.x(), at.y());
            Paste(Grid(), step["text"].toString());
        } else if (step.contains("copy")) {
            QApplication::clipboard()->clear();
            QTest::keySequence(Grid(), QKeySequence::Copy);
            QCOMPARE(QApplication::clipboard()->text(), step["copy"].toString());
        } else if (step.contains("copyResults")) {
            QApplication::clipboard()->clear();
            form_->CopyResults();
            QCOMPARE(QApplication::clipboard()->text(), step["copyResults"].toString());
        } else if (step.contains("expect")) {
            const QJsonObject expected = step["expect"].toObject();
            for (auto it = expected.begin(); it != expected.end(); ++it)
                if (Shown(it.key()) != it.value().toString())
                    QFAIL(qPrintable(QString("%1 shows \"%2\", expected \"%3\"")
                                         .arg(it.key(), Shown(it.key()), it.value().toString())));
        } else {
            QFAIL(qPrintable("unknown step " + QJsonDocument(step).toJson()));
        }
    }

private slots:
    void scenarios_data() {
        QFile file(QStringLiteral(KELMORA_SCENARIOS));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray scenarios =
            QJsonDocument::fromJson(file.readAll()).object()["scenarios"].toArray();
        QVERIFY(!scenarios.isEmpty());
        QTest::addColumn<QJsonObject>("scenario");
        for (const QJsonValue& scenario : scenarios)
            QTest::newRow(qPrintable(scenario["name"].toString())) << scenario.toObject();
    }
    void scenarios() {
        QFETCH(QJsonObject, scenario);
        form_ = ShowMainWindow(scenario["mark"].toString(".").at(0).toLatin1());
        ReportCapture reports;
        const QJsonArray steps = scenario["steps"].toArray();
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QJsonObject step = steps[i].toObject();
            if (step.contains("error")) {
                QCOMPARE(reports.texts, QStringList{step["error"].toString()});
                QCOMPARE(reports.captions, QStringList{ApplicationTitle()});
                reports.texts.clear();
                reports.captions.clear();
                continue;
            }
            Run(step);
            if (QTest::currentTestFailed())
                return;
            if (!reports.texts.isEmpty() &&
                !(i + 1 < steps.size() && steps[i + 1].toObject().contains("error")))
                QFAIL(qPrintable(QString("step %1: unexpected error box: %2")
                                     .arg(i + 1)
                                     .arg(reports.texts.join(" | "))));
        }
    }
    void cleanup() {
        form_.reset();
    }
};

KELMORA_GUI_TEST_MAIN(ScenarioTest)
#include "ScenarioTest.moc"
