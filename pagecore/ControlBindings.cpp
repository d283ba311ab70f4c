// The control models as the page's classes: the page's grid, spin boxes and edit boxes forward
// the browser's keys, clicks and typed text to these and draw what they hold.
#include "controls/EditModel.h"
#include "controls/GridModel.h"
#include "controls/SpinModel.h"
#include "pagecore/DomKeys.h"
#include "pagecore/Methods.h"

#include <string>

using namespace controls;
using namespace kelmora::web;

namespace {

// These strings are the exact union written for the editMode entry in the table below, so a new
// enumerator needs its name in both places.
const char* EditStartName(EditStart start) {
    switch (start) {
    case EditStart::Replace:
        return "replace";
    case EditStart::CaretAtEnd:
        return "caretAtEnd";
    case EditStart::SelectAll:
        return "selectAll";
    case EditStart::CaretAtPoint:
        return "caretAtPoint";
    }
    // Reached only by a value outside the four cases; without it the function would end with no
    // value to return.
    return "caretAtEnd";
}

// Gives keyDown its three possible answers. Ignored leaves the switch for the last return, so a
// value outside the enumeration also reads as "ignored".
const char* SpinKeyResultName(SpinKeyResult result) {
    switch (result) {
    case SpinKeyResult::Handled:
        return "handled";
    case SpinKeyResult::Refused:
        return "refused";
    case SpinKeyResult::Ignored:
        break;
    }
    return "ignored";
}

// A key as the page passes it: its name, Shift, Ctrl (or Command), Alt, and the rows in view.
struct KeyPress {
    // Owned here rather than viewed, because GridKeyDown passes on a view of this text.
    std::string key;
    KeyModifiers modifiers;
    int visibleRows;
};

// The tape is read by position, so each value is taken in its own statement, in the order of the
// written types of keyDown and editorKeyDown. The values "a", false, true, false, 12 become the
// key "a" with control set and 12 visible rows. All five must be read, since kelmora_call turns
// unread arguments into an error.
KeyPress ReadKeyPress(TapeReader& in) {
    KeyPress press;
    press.key = in.Text();
    press.modifiers.shift = in.Bool();
    press.modifiers.control = in.Bool();
    press.modifiers.alt = in.Bool();
    press.visibleRows = in.Int();
    return press;
}

// A key on the grid, typed characters included. True when the grid used it.
void GridKeyDown(void* self, TapeReader& in, TapeWriter& out) {
    auto& grid = Self<GridModel>(self);
    // Must stay a named local until Press returns: the typed text below is a view into its key.
    const KeyPress press = ReadKeyPress(in);
    // A named key ("Tab", "Shift") types nothing; a key that types is its one character.
    const std::string_view typed =
        TypesText(press.key, press.modifiers) ? std::string_view(press.key) : std::string_view();
    // One press goes in twice, as a command and as text. "Enter" gives GridKey::Enter with empty
    // text, while "b" without modifiers gives GridKey::Other, so its character can reach the grid
    // only through the typed text.
    out.Bool(grid.Press(GridKeyOf(press.key, press.modifiers), press.modifiers, press.visibleRows,
                        typed));
}

// Reads the same five values as GridKeyDown but passes no typed text, so a plain letter arrives
// here as GridKey::Other alone.
void EditorKeyDown(void* self, TapeReader& in, TapeWriter& out) {
    const KeyPress press = ReadKeyPress(in);
    out.Bool(Self<GridModel>(self).EditorKeyDown(GridKeyOf(press.key, press.modifiers),
                                                 press.modifiers, press.visibleRows));
}

constexpr MethodKind method = MethodKind::Method;

// An entry's position fixes its number in the joined table, so inserting one shifts those after
// it. Bound entries derive their argument reading and their type from the member; the hand-made
// ones need their written type kept in step with their lambda. CallBound casts the object pointer
// straight to the entry's class, so the owner named must be that class. Only GridModel has a
// constructor and a destructor entry here.
const Method methods[] = {
    {MethodKind::Constructor, "GridModel", "GridModel",
     [](void*, TapeReader& in, TapeWriter& out) {
         // Read in a statement of its own because C++ leaves the order of evaluating a call's
         // arguments open: 3 then 10 on the tape must become GridModel(3, 10). The page owns the
         // new object until it calls "delete".
         const int columns = in.Int();
         out.Object("GridModel", new GridModel(columns, in.Int()));
     },
     Written<"new (number, number) => GridModel">},
    Destructor<GridModel>("GridModel"),
    Bound<&GridModel::ColCount>(method, "GridModel", "colCount"),
    Bound<&GridModel::RowCount>(method, "GridModel", "rowCount"),
    Bound<&GridModel::Cell>(method, "GridModel", "cell"),
    Bound<&GridModel::CellName>(method, "GridModel", "cellName"),
    {method, "GridModel", "shownLength",
     [](void*, TapeReader&, TapeWriter& out) { out.Number(GridModel::ShownLength); },
     Written<"() => number">},
    // Every cell's text, row by row: one call for a whole drawing.
    {method, "GridModel", "cells",
     [](void* self, TapeReader&, TapeWriter& out) {
         const auto& grid = Self<GridModel>(self);
         out.BeginList();
         // The list is flat, so the page finds a cell at row * columns + column: with 3 columns,
         // column 1 of row 2 is item 7. A grid without rows gives an empty list.
         for (int row = 0; row < grid.RowCount(); ++row)
             for (int column = 0; column < grid.ColCount(); ++column)
                 out.Text(grid.Cell(column, row));
         out.End();
     },
     Written<"() => string[]">},
    Bound<&GridModel::SetCell>(method, "GridModel", "setCell"),
    Bound<&GridModel::Column>(method, "GridModel", "column"),
    Bound<&GridModel::Row>(method, "GridModel", "row"),
    Bound<&GridModel::SetCurrentCell>(method, "GridModel", "setCurrentCell"),
    Bound<&GridModel::SelectedBlock>(method, "GridModel", "selectedBlock"),
    Bound<&GridModel::MarkAll>(method, "GridModel", "markAll"),
    Bound<&GridModel::RowsInView>(method, "GridModel", "rowsInView"),
    Bound<&GridModel::IsEditing>(method, "GridModel", "isEditing"),
    {method, "GridModel", "editMode",
     [](void* self, TapeReader&, TapeWriter& out) {
         out.Text(EditStartName(Self<GridModel>(self).EditMode()));
     },
     Written<"() => \"replace\" | \"caretAtEnd\" | \"selectAll\" | \"caretAtPoint\"">},
    {method, "GridModel", "keyDown", &GridKeyDown,
     Written<"(string, boolean, boolean, boolean, number) => boolean">},
    {method, "GridModel", "editorKeyDown", &EditorKeyDown,
     Written<"(string, boolean, boolean, boolean, number) => boolean">},
    Bound<&GridModel::EditorEdited>(method, "GridModel", "editorEdited"),
    Bound<&GridModel::CloseEditor>(method, "GridModel", "closeEditor"),
    Bound<&GridModel::PointerDown>(method, "GridModel", "pointerDown"),
    Bound<&GridModel::PointerDrag>(method, "GridModel", "pointerDrag"),
    Bound<&GridModel::MenuPointerDown>(method, "GridModel", "menuPointerDown"),
    Bound<&GridModel::TopRow>(method, "GridModel", "topRow"),
    Bound<&GridModel::ScrollTo>(method, "GridModel", "scrollTo"),
    Bound<&GridModel::ScrollIntoView>(method, "GridModel", "scrollIntoView"),
    Bound<&GridModel::BlockText>(method, "GridModel", "blockText"),
    Bound<&GridModel::Paste>(method, "GridModel", "paste"),
    Bound<&GridModel::UndoPaste>(method, "GridModel", "undoPaste"),
    Bound<&GridModel::Revision>(method, "GridModel", "revision"),

    Bound<&SpinModel::Text>(method, "SpinModel", "text"),
    Bound<&SpinModel::SetText>(method, "SpinModel", "setText"),
    Bound<&SpinModel::Value>(method, "SpinModel", "value"),
    Bound<&SpinModel::SetValue>(method, "SpinModel", "setValue"),
    Bound<&SpinModel::Reading>(method, "SpinModel", "reading"),
    Bound<&SpinModel::MinValue>(method, "SpinModel", "minValue"),
    Bound<&SpinModel::MaxValue>(method, "SpinModel", "maxValue"),
    Bound<&SpinModel::Bounded>(method, "SpinModel", "bounded"),
    Bound<&SpinModel::StepBy>(method, "SpinModel", "stepBy"),
    {method, "SpinModel", "keyDown",
     [](void* self, TapeReader& in, TapeWriter& out) {
         // The one argument is the key's name, without modifiers. "ArrowUp" becomes SpinKey::Up
         // and "a" becomes SpinKey::Other before the model decides.
         out.Text(SpinKeyResultName(Self<SpinModel>(self).KeyDown(SpinKeyOf(in.Text()))));
     },
     Written<"(string) => \"ignored\" | \"handled\" | \"refused\"">},
    Bound<&SpinModel::AcceptsTyped>(method, "SpinModel", "acceptsTyped"),
    Bound<&SpinModel::Leave>(method, "SpinModel", "leave"),

    Bound<&EditModel::Text>(method, "EditModel", "text"),
    Bound<&EditModel::SetText>(method, "EditModel", "setText"),
};

} // namespace

// A view of the static array, not a copy; AllMethods copies the entries from it.
std::span<const Method> kelmora::web::ControlMethods() {
    return methods;
}
