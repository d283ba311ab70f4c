// The scenarios that the desktop window and the browser edition share (tests/scenarios/), run
// here through the real widgets with the user's keys and clicks.
#include "core/Decimal.h"
#include "numbers/NumberText.h"
#include "tests/GuiTest.h"
#include "widgets/PushButton.h"
#include "widgets/SpinArrows.h"
#include "widgets/SpinEdit.h"
#include "widgets/StringGrid.h"
#include "window/CheckPane.h"
#include "window/ConvergencePane.h"
#include "window/RuleChooser.h"
#include "window/WorkingPane.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>

// scenarios_data turns the JSON file into one test row per scenario, and scenarios plays its steps
// in order against a new window. Run carries out a step; for an "expect" step it asks Shown for
// the present state as JSON and compares that with the file's value. Most names in the steps are
// the widgets' object names.
class ScenarioTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm2> form_;

    StringGrid* Grid() const { return form_->StringGrid1; }
    // The search goes through all descendants of the window, hidden ones included, but a pane that
    // has not been made yet has no controls to find. A wrong name ends the test program at once.
    QWidget* Control(const QString& name) const {
        auto* control = form_->findChild<QWidget*>(name);
        if (!control)
            qFatal("no control named %s", qPrintable(name));
        return control;
    }
    // The name must be that of a line edit: for another kind of widget the cast gives null.
    QLineEdit* Field(const QString& name) const { return qobject_cast<QLineEdit*>(Control(name)); }
    // A cell is written column first: [1, 3] is column 1, row 3. An entry left out reads as 0.
    static QPoint At(const QJsonValue& value) {
        const QJsonArray cell = value.toArray();
        return {cell.at(0).toInt(), cell.at(1).toInt()};
    }
    // The point is in the viewport's coordinates, as the mouse events need. Nothing scrolls here,
    // so a scenario must have the cell in view before it clicks or drags there.
    QPoint CellCenter(QPoint cell) const {
        const QRect rect = Grid()->CellRect(cell.x(), cell.y());
        if (rect.isEmpty())
            qFatal("cell %d %d is not in view", cell.x(), cell.y());
        return rect.center();
    }
    void ClickCell(QPoint cell, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, modifiers, CellCenter(cell));
    }
    // A click makes a cell current; on the current cell it opens the editor, which Enter closes.
    void GoToCell(QPoint cell) {
        ClickCell(cell);
        if (Grid()->Model().IsEditing())
            QTest::keyClick(Grid()->Editor(), Qt::Key_Return);
    }
    // Asked again for each key or text, because the key before may have moved the focus, for
    // example into the grid's editor.
    static QWidget* Focused() {
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            qFatal("no control has the focus");
        return focused;
    }
    // A key as the scenarios name it: "Up", "PageDown", "F2", "Ctrl+End", "Shift+Ctrl+Home".
    static std::pair<Qt::Key, Qt::KeyboardModifiers> KeyNamed(const QString& name) {
        // "Enter" is the main Return key, not the keypad's, which has a code of its own in Qt.
        static const QHash<QString, Qt::Key> keys{
            {"Up", Qt::Key_Up},
            {"Down", Qt::Key_Down},
            {"Left", Qt::Key_Left},
            {"Right", Qt::Key_Right},
            {"PageUp", Qt::Key_PageUp},
            {"PageDown", Qt::Key_PageDown},
            {"Home", Qt::Key_Home},
            {"End", Qt::Key_End},
            {"F2", Qt::Key_F2},
            {"Enter", Qt::Key_Return},
            {"Backspace", Qt::Key_Backspace},
            {"Escape", Qt::Key_Escape},
            {"A", Qt::Key_A},
            {"Z", Qt::Key_Z},
        };
        // The last part is the key and those before it are modifiers: "Shift+Ctrl+Home" gives Home
        // with Shift and Ctrl. A part other than "Shift" counts as Ctrl.
        QStringList parts = name.split(u'+');
        const QString key = parts.takeLast();
        Qt::KeyboardModifiers modifiers;
        for (const QString& part : parts)
            modifiers |= part == "Shift" ? Qt::ShiftModifier : Qt::ControlModifier;
        if (!keys.contains(key))
            qFatal("no key named %s", qPrintable(key));
        return {keys.value(key), modifiers};
    }
    // The special names are tried first and the lookup by object name comes last, so the order of
    // the tests matters. The result has the JSON type that the scenario must use: a flag is true,
    // not "true".
    QJsonValue Shown(const QString& name) const {
        const controls::GridModel& grid = Grid()->Model();
        if (name.startsWith("cell ")) {
            const QStringList at = name.split(u' ');
            return Grid()->Cell(at[1].toInt(), at[2].toInt());
        }
        if (name == "current")
            return QJsonArray{grid.Column(), grid.Row()};
        if (name == "block") {
            const controls::CellRange block = grid.SelectedBlock();
            return QJsonArray{block.left, block.top, block.right, block.bottom};
        }
        if (name == "editing")
            return grid.IsEditing();
        const QLineEdit* editor = Grid()->Editor();
        if (name == "editor")
            return editor->text();
        if (name == "selection") {
            // Without a selection, selectionStart gives -1, so the caret is reported as an empty
            // range: after the two characters of "30" it is [2, 2]. With both selected the result
            // is [0, 2], the end being one past the last character.
            if (!editor->hasSelectedText())
                return QJsonArray{editor->cursorPosition(), editor->cursorPosition()};
            return QJsonArray{editor->selectionStart(), editor->selectionEnd()};
        }
        if (name.startsWith("working row ")) {
            const QTableWidget* rows = form_->Working()->Terms;
            // "working row 2" splits at the spaces into parts 0 to 2, and part 2 is the number. It
            // counts the table's rows from 0 and may differ from the row's header.
            const int row = name.section(u' ', 2).toInt();
            // A row past the end is JSON null, which lets a scenario state that the table stops
            // before it.
            if (row >= rows->rowCount())
                return QJsonValue();
            // The header's text comes first, so column c of the table is entry c + 1 of the array.
            // A cell without an item reads as an empty string.
            QJsonArray texts{rows->verticalHeaderItem(row)->text()};
            for (int c = 0; c < rows->columnCount(); ++c)
                texts.append(rows->item(row, c) ? rows->item(row, c)->text() : QString());
            return texts;
        }
        if (name.startsWith("convergence row ")) {
            const QTableWidget* rows = form_->Convergence()->Rows;
            const int row = name.section(u' ', 2).toInt();
            if (row >= rows->rowCount())
                return QJsonValue();
            QJsonArray texts{rows->verticalHeaderItem(row)->text()};
            for (int c = 0; c < rows->columnCount(); ++c)
                texts.append(rows->item(row, c)->text());
            return texts;
        }
        // These lists must be taken before the "Check" prefix below, which handles labels and line
        // edits only. An empty list gives [].
        if (name == "CheckSlips" || name == "CheckPossibleSlips" || name == "CheckTableSlips") {
            QJsonArray texts;
            const QListWidget* slips = name == "CheckSlips"        ? form_->Check()->Slips
                                       : name == "CheckTableSlips" ? form_->Check()->TableSlips
                                                                   : form_->Check()->PossibleSlips;
            for (int i = 0; i < slips->count(); ++i)
                texts.append(slips->item(i)->text());
            return texts;
        }
        if (name.startsWith("Check")) {
            // Called for its effect: the pane has to exist before Control looks for one of its
            // children. A name that is not a label goes on to the line edit at the end.
            form_->Check();
            // A marked line is rich text: its words are its accessible name.
            if (const auto* label = qobject_cast<QLabel*>(Control(name)))
                return label->textFormat() == Qt::RichText ? label->accessibleName()
                                                           : label->text();
        }
        if (name.startsWith("Working"))
            form_->Working(); // made when first shown: made now, it shows the last calculation
        if (name.startsWith("Convergence"))
            form_->Convergence();
        if (const auto* label = qobject_cast<QLabel*>(Control(name)))
            return label->text();
        return Field(name)->text();
    }

    static QString AsText(const QJsonValue& value) {
        // A document holds an array or an object: the value is written inside one, then unwrapped.
        const QByteArray json = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        // Cutting the first and last byte drops the brackets: ["0.5"] becomes "0.5" with its
        // quotes, so a failure message still tells the string "1" from the number 1.
        return QString::fromUtf8(json.mid(1, json.size() - 2));
    }

    // The first key found in this chain decides what the step does; others, such as "text", "to"
    // or "up", are its arguments. A failed check returns from this function only, so the caller
    // has to ask whether the test has failed.
    void Run(const QJsonObject& step) {
        if (step.contains("type")) {
            QLineEdit* edit = Field(step["type"].toString());
            // A click near the left edge gives the field the focus as a user would, and selecting
            // everything lets the typing replace the old text.
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
            edit->selectAll();
            const QString text = step["text"].toString();
            // Typing an empty text sends no keys, so the selected old text has to be deleted by a
            // key of its own.
            if (text.isEmpty())
                QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, text);
        } else if (step.contains("click")) {
            QTest::mouseClick(Control(step["click"].toString()), Qt::LeftButton);
        } else if (step.contains("arrow")) {
            auto* spin = qobject_cast<SpinEdit*>(Control(step["arrow"].toString()));
            // The arrows are a widget of their own, and the rectangle and the click are both in
            // its coordinates.
            const QRect arrow =
                step["up"].toBool() ? spin->Arrows()->UpRect() : spin->Arrows()->DownRect();
            QTest::mouseClick(spin->Arrows(), Qt::LeftButton, {}, arrow.center());
        } else if (step.contains("key")) {
            QWidget* control = Control(step["key"].toString());
            control->setFocus();
            QTest::keyClick(control, step["name"].toString() == "Up" ? Qt::Key_Up : Qt::Key_Down);
        } else if (step.contains("focus")) {
            QWidget* control = Control(step["focus"].toString());
            // The reason matters: a line edit selects all its text when the focus comes by Tab,
            // but not on a plain setFocus.
            control->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(control->hasFocus());
        } else if (step.contains("cell")) {
            // GoToCell leaves the editor closed, so Backspace goes to the grid itself; the text
            // and the closing Enter then go to the editor.
            GoToCell(At(step["cell"]));
            QTest::keyClick(Grid(), Qt::Key_Backspace);
            QTest::keyClicks(Grid()->Editor(), step["text"].toString());
            QTest::keyClick(Grid()->Editor(), Qt::Key_Return);
        } else if (step.contains("select")) {
            const QPoint from = At(step["select"]), to = At(step["to"]);
            GoToCell(from);
            // One Shift+arrow for each cell of distance, in either direction, columns before rows:
            // from [1, 1] to [3, 2] that is Right twice, then Down once. Equal coordinates press
            // nothing.
            for (int c = from.x(); c != to.x(); c += to.x() > from.x() ? 1 : -1)
                QTest::keyClick(Grid(), to.x() > from.x() ? Qt::Key_Right : Qt::Key_Left,
                                Qt::ShiftModifier);
            for (int r = from.y(); r != to.y(); r += to.y() > from.y() ? 1 : -1)
                QTest::keyClick(Grid(), to.y() > from.y() ? Qt::Key_Down : Qt::Key_Up,
                                Qt::ShiftModifier);
        } else if (step.contains("paste")) {
            const QPoint at = At(step["paste"]);
            Grid()->setFocus();
            // The cell is set directly, not clicked, so it need not be in view first.
            Grid()->SetCurrentCell(at.x(), at.y());
            Paste(Grid(), step["text"].toString());
        } else if (step.contains("press")) {
            for (const QJsonValue& name : step["press"].toArray()) {
                const auto [key, modifiers] = KeyNamed(name.toString());
                QTest::keyClick(Focused(), key, modifiers);
            }
        } else if (step.contains("rule")) {
            // The side pane's Arithmetic: its kind by the rule's name, then its count.
            const QString spelling = step["rule"].toString();
            RuleChooser* rule = form_->SideRule();
            // The spelling is a name, or a name and a count joined by a colon. The name's place in
            // ArithmeticRuleKinds is used as the index in the box, so both must keep the same
            // order.
            const QString name = spelling.section(u':', 0, 0);
            for (int i = 0; i < rule->Kind->count(); ++i)
                if (QString::fromUtf8(kelmora::ArithmeticRuleKinds[i].name.data(),
                                      kelmora::ArithmeticRuleKinds[i].name.size()) == name)
                    rule->Kind->setCurrentIndex(i);
            // Set after the kind; with no colon, the count stays as the choice of the kind left
            // it.
            if (spelling.contains(u':'))
                rule->Count->setValue(spelling.section(u':', 1).toInt());
        } else if (step.contains("form")) {
            // The working's Form, by the form's name.
            const QString name = step["form"].toString();
            // As with the rules, the index in FormKindNames has to be the index in the box.
            for (std::size_t k = 0; k < std::size(kelmora::FormKindNames); ++k)
                if (QString::fromUtf8(kelmora::FormKindNames[k].data(),
                                      kelmora::FormKindNames[k].size()) == name)
                    form_->Working()->FormChoice->setCurrentIndex(static_cast<int>(k));
        } else if (step.contains("check")) {
            // The Check view's fields typed in, its terms beside the window's rows, then Check.
            const QJsonObject answer = step["check"].toObject();
            CheckPane* check = form_->Check();
            form_->SideViews()->setCurrentIndex(TForm2::CheckView);
            // Parts left out of the step read as empty text or 0, so each check step replaces the
            // whole answer and not just the parts it names.
            check->Estimate->setText(answer["estimate"].toString());
            check->Error->setText(answer["error"].toString());
            check->ToleranceBox->setValue(answer["tolerance"].toInt());
            check->DecimalsBox->setValue(answer["decimals"].toInt());
            const QJsonArray terms = answer["terms"].toArray();
            // Every row is written, so nothing stays from an earlier check: two terms for three
            // rows leave the third one empty.
            for (int r = 0; r < check->Terms->rowCount(); ++r)
                check->Terms->item(r, 2)->setText(r < terms.size() ? terms[r].toString() : "");
            // In the Working's form: the table's entries, in the table's order.
            const QJsonArray table = answer["table"].toArray();
            for (int r = 0; r < check->Table->rowCount(); ++r)
                check->Table->item(r, 0)->setText(r < table.size() ? table[r].toString() : "");
            // Enter starts the check, so it comes after all the fields are filled.
            QTest::keyClick(check->Estimate, Qt::Key_Return);
        } else if (step.contains("typeText")) {
            // Unlike "type", this neither clicks nor selects: the text goes in at the caret of
            // whatever has the focus.
            QTest::keyClicks(Focused(), step["typeText"].toString());
        } else if (step.contains("clickCell")) {
            ClickCell(At(step["clickCell"]),
                      step["shift"].toBool() ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (step.contains("drag")) {
            QWidget* view = Grid()->viewport();
            QTest::mousePress(view, Qt::LeftButton, {}, CellCenter(At(step["drag"])));
            QTest::mouseMove(view, CellCenter(At(step["to"])));
            QTest::mouseRelease(view, Qt::LeftButton, {}, CellCenter(At(step["to"])));
        } else if (step.contains("copy")) {
            // Emptied first, so that a copy that does nothing can't pass on text left by an
            // earlier step.
            QApplication::clipboard()->clear();
            QTest::keySequence(Grid(), QKeySequence::Copy);
            QCOMPARE(QApplication::clipboard()->text(), step["copy"].toString());
        } else if (step.contains("copyResults")) {
            QApplication::clipboard()->clear();
            form_->CopyResults();
            QCOMPARE(QApplication::clipboard()->text(), step["copyResults"].toString());
        } else if (step.contains("expect")) {
            const QJsonObject expected = step["expect"].toObject();
            // The comparison is strict in type as well as value. The first difference ends the
            // step, and the message shows both sides as JSON.
            for (auto it = expected.begin(); it != expected.end(); ++it)
                if (Shown(it.key()) != it.value())
                    QFAIL(qPrintable(
                        QString("%1 shows %2, expected %3")
                            .arg(it.key(), AsText(Shown(it.key())), AsText(it.value()))));
        } else {
            // A step of an unknown kind fails instead of being skipped, so one added to the shared
            // file can't seem to pass here.
            QFAIL(qPrintable("unknown step " + QJsonDocument(step).toJson()));
        }
    }

private slots:
    void scenarios_data() {
        QFile file(QStringLiteral(KELMORA_SCENARIOS));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray scenarios =
            QJsonDocument::fromJson(file.readAll()).object()["scenarios"].toArray();
        // A file that can't be parsed, or has no "scenarios", also gives an empty array and is
        // caught here.
        QVERIFY(!scenarios.isEmpty());
        QTest::addColumn<QJsonObject>("scenario");
        for (const QJsonValue& scenario : scenarios)
            QTest::newRow(qPrintable(scenario["name"].toString())) << scenario.toObject();
    }
    void scenarios() {
        QFETCH(QJsonObject, scenario);
        // Without a "mark" the window gets "."; otherwise the first character counts, so the text
        // must not be empty.
        form_ = ShowMainWindow(scenario["mark"].toString(".").at(0).toLatin1());
        ReportCapture reports;
        const QJsonArray steps = scenario["steps"].toArray();
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QJsonObject step = steps[i].toObject();
            // An "error" step does nothing itself: it checks that the step before raised exactly
            // one box, with this text and the application's title. The lists are then cleared so
            // that the next step starts with none.
            if (step.contains("error")) {
                QCOMPARE(reports.texts, QStringList{step["error"].toString()});
                QCOMPARE(reports.captions, QStringList{ApplicationTitle()});
                reports.texts.clear();
                reports.captions.clear();
                continue;
            }
            Run(step);
            // A failure inside Run doesn't stop this loop, and later steps would act on a window
            // in the wrong state.
            if (QTest::currentTestFailed())
                return;
            // A box is accepted only when the very next step is its "error" step; the bound is
            // tested before that step is read. The message counts from 1, so i = 0 is step 1.
            if (!reports.texts.isEmpty() &&
                !(i + 1 < steps.size() && steps[i + 1].toObject().contains("error")))
                QFAIL(qPrintable(QString("step %1: unexpected error box: %2")
                                     .arg(i + 1)
                                     .arg(reports.texts.join(" | "))));
        }
    }
    // Qt Test calls this after each row, also when the scenario returned early, so no window is
    // carried into the next one.
    void cleanup() { form_.reset(); }
};

KELMORA_GUI_TEST_MAIN(ScenarioTest)
#include "ScenarioTest.moc"
