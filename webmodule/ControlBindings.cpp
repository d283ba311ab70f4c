// The control models as the page's classes: the page's grid, spin boxes and edit boxes forward
// the browser's keys, clicks and typed text to these and draw what they hold.
#include "controls/EditModel.h"
#include "controls/GridModel.h"
#include "controls/SpinModel.h"
#include "webmodule/DomKeys.h"
#include "webmodule/Methods.h"

#include <string>

using namespace controls;
using namespace kelmora::web;

namespace {

// The words the page gets for how an edit starts. The switch has no default case, so a compiler
// that checks switches can point out an enumerator added later. The return below it serves a value
// that matches no case, which then reads like CaretAtEnd.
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
    return "caretAtEnd";
}

// Ignored leaves the switch for the last return, so a value that matches no case is reported as
// "ignored" too.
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
    std::string key;
    KeyModifiers modifiers;
    int visibleRows;
};

// Each read is a statement of its own because the tape hands out its values in the order they are
// asked for. Swapping two of these lines would, for example, exchange Shift and Ctrl for both key
// handlers that use this.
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
    const KeyPress press = ReadKeyPress(in);
    // The key is first offered as a command, by its grid key and modifiers.
    bool used =
        grid.KeyDown(GridKeyOf(press.key, press.modifiers), press.modifiers, press.visibleRows);
    // Typing comes second, so that a key the grid has acted on is not also entered as text. Once
    // TypesText agrees, the key counts as used, whatever Type does with it.
    if (!used && TypesText(press.key, press.modifiers)) {
        grid.Type(press.key);
        used = true;
    }
    out.Bool(used);
}

// Unlike GridKeyDown this has no typing step: a key the model does not use is only reported as
// false, and changed text arrives separately through editorEdited.
void EditorKeyDown(void* self, TapeReader& in, TapeWriter& out) {
    const KeyPress press = ReadKeyPress(in);
    out.Bool(Self<GridModel>(self).EditorKeyDown(GridKeyOf(press.key, press.modifiers),
                                                 press.modifiers, press.visibleRows));
}

// Both corners belong to the block, so a single cell has left equal to right and top equal to
// bottom.
void SelectedBlock(void* self, TapeReader&, TapeWriter& out) {
    const CellRange range = Self<GridModel>(self).SelectedBlock();
    out.BeginRecord();
    out.Field("left", range.left);
    out.Field("top", range.top);
    out.Field("right", range.right);
    out.Field("bottom", range.bottom);
    out.End();
}

// A column and a row, in that order.
struct Cell {
    int column;
    int row;
};

// The column is read in a statement of its own, before the row. Two reads as arguments of one
// function call could run in either order; here a tape holding 3, 5 gives column 3, row 5.
Cell ReadCell(TapeReader& in) {
    const int column = in.Int();
    return {column, in.Int()};
}

constexpr MethodKind method = MethodKind::Method;

// Members without arguments use Member; the others have a function that reads the tape first. The
// lambdas capture nothing, as they must to become plain function pointers, so an object is reached
// only through `self`. Self casts without a check: the class named in an entry and the class in
// its function have to agree. Only GridModel has a constructor entry here.
const Method methods[] = {
    {MethodKind::Constructor, "GridModel", "GridModel",
     [](void*, TapeReader& in, TapeWriter& out) {
         // The same pair of numbers serves as a size here: the column count, then the row count.
         const Cell size = ReadCell(in);
         // The new object goes to the writer together with its class name; nothing in this table
         // deletes it.
         out.Object("GridModel", new GridModel(size.column, size.row));
     }},
    {method, "GridModel", "colCount", &Member<GridModel, &GridModel::ColCount>},
    {method, "GridModel", "rowCount", &Member<GridModel, &GridModel::RowCount>},
    {method, "GridModel", "cell",
     [](void* self, TapeReader& in, TapeWriter& out) {
         const Cell cell = ReadCell(in);
         out.Text(Self<GridModel>(self).Cell(cell.column, cell.row));
     }},
    // Every cell's text, row by row: one call for a whole drawing.
    {method, "GridModel", "cells",
     [](void* self, TapeReader&, TapeWriter& out) {
         const auto& grid = Self<GridModel>(self);
         // The list is flat, so the reader needs colCount to find a cell: its index is row *
         // colCount + column. With 3 columns, column 1 of row 2 is item 7.
         out.BeginList();
         for (int row = 0; row < grid.RowCount(); ++row)
             for (int column = 0; column < grid.ColCount(); ++column)
                 out.Text(grid.Cell(column, row));
         out.End();
     }},
    {method, "GridModel", "setCell",
     [](void* self, TapeReader& in, TapeWriter& out) {
         const Cell cell = ReadCell(in);
         // The cell has been read by now, so the text is the one read left in this call and the
         // order of evaluation cannot matter.
         Self<GridModel>(self).SetCell(cell.column, cell.row, in.Text());
         // A method with nothing to return still writes a null, as Member does for a void
         // function.
         out.Null();
     }},
    {method, "GridModel", "column", &Member<GridModel, &GridModel::Column>},
    {method, "GridModel", "row", &Member<GridModel, &GridModel::Row>},
    {method, "GridModel", "setCurrentCell",
     [](void* self, TapeReader& in, TapeWriter& out) {
         const Cell cell = ReadCell(in);
         Self<GridModel>(self).SetCurrentCell(cell.column, cell.row);
         out.Null();
     }},
    {method, "GridModel", "selectedBlock", &SelectedBlock},
    {method, "GridModel", "markAll", &Member<GridModel, &GridModel::MarkAll>},
    {method, "GridModel", "isEditing", &Member<GridModel, &GridModel::IsEditing>},
    {method, "GridModel", "editMode",
     [](void* self, TapeReader&, TapeWriter& out) {
         out.Text(EditStartName(Self<GridModel>(self).EditMode()));
     }},
    {method, "GridModel", "keyDown", &GridKeyDown},
    {method, "GridModel", "editorKeyDown", &EditorKeyDown},
    {method, "GridModel", "editorEdited",
     [](void* self, TapeReader& in, TapeWriter& out) {
         Self<GridModel>(self).EditorEdited(in.Text());
         out.Null();
     }},
    {method, "GridModel", "closeEditor", &Member<GridModel, &GridModel::CloseEditor>},
    {method, "GridModel", "pointerDown",
     [](void* self, TapeReader& in, TapeWriter& out) {
         const Cell cell = ReadCell(in);
         // The flag that follows the cell is whether Shift is held, as StringGrid passes it in the
         // same place.
         Self<GridModel>(self).PointerDown(cell.column, cell.row, in.Bool());
         out.Null();
     }},
    {method, "GridModel", "pointerDrag",
     [](void* self, TapeReader& in, TapeWriter& out) {
         const Cell cell = ReadCell(in);
         Self<GridModel>(self).PointerDrag(cell.column, cell.row);
         out.Null();
     }},
    {method, "GridModel", "blockText", &Member<GridModel, &GridModel::BlockText>},
    {method, "GridModel", "paste",
     [](void* self, TapeReader& in, TapeWriter& out) {
         out.Bool(Self<GridModel>(self).Paste(in.Text()));
     }},
    {method, "GridModel", "undoPaste", &Member<GridModel, &GridModel::UndoPaste>},
    {method, "GridModel", "revision", &Member<GridModel, &GridModel::Revision>},

    {method, "SpinModel", "text", &Member<SpinModel, &SpinModel::Text>},
    {method, "SpinModel", "setText",
     [](void* self, TapeReader& in, TapeWriter& out) {
         Self<SpinModel>(self).SetText(in.Text());
         out.Null();
     }},
    {method, "SpinModel", "value", &Member<SpinModel, &SpinModel::Value>},
    {method, "SpinModel", "setValue",
     [](void* self, TapeReader& in, TapeWriter& out) {
         Self<SpinModel>(self).SetValue(in.Int());
         out.Null();
     }},
    {method, "SpinModel", "reading", &Member<SpinModel, &SpinModel::Reading>},
    {method, "SpinModel", "minValue", &Member<SpinModel, &SpinModel::MinValue>},
    {method, "SpinModel", "maxValue", &Member<SpinModel, &SpinModel::MaxValue>},
    {method, "SpinModel", "bounded", &Member<SpinModel, &SpinModel::Bounded>},
    {method, "SpinModel", "stepBy",
     [](void* self, TapeReader& in, TapeWriter& out) {
         Self<SpinModel>(self).StepBy(in.Int());
         out.Null();
     }},
    {method, "SpinModel", "keyDown",
     [](void* self, TapeReader& in, TapeWriter& out) {
         // The key's name becomes a SpinKey value on the way in and the result becomes a word on
         // the way out, so the page can tell a refused key from an ignored one.
         out.Text(SpinKeyResultName(Self<SpinModel>(self).KeyDown(SpinKeyOf(in.Text()))));
     }},
    {method, "SpinModel", "acceptsTyped",
     [](void* self, TapeReader& in, TapeWriter& out) {
         out.Bool(Self<SpinModel>(self).AcceptsTyped(in.Text()));
     }},
    {method, "SpinModel", "leave", &Member<SpinModel, &SpinModel::Leave>},

    {method, "EditModel", "text", &Member<EditModel, &EditModel::Text>},
    {method, "EditModel", "setText",
     [](void* self, TapeReader& in, TapeWriter& out) {
         Self<EditModel>(self).SetText(in.Text());
         out.Null();
     }},
};

} // namespace

// The array has static storage, so the span stays valid for as long as the program runs. Its
// length comes from the array itself: a new entry needs no count changed elsewhere.
std::span<const Method> kelmora::web::ControlMethods() {
    return methods;
}
