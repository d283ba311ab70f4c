// The control models as the page's classes: the page's grid, spin boxes and edit boxes forward
// the browser's keys, clicks and typed text to these and draw what they hold.
#include "controls/EditModel.h"
#include "controls/GridModel.h"
#include "controls/SpinModel.h"
#include "web/DomKeys.h"
#include "web/Methods.h"

#include <string>

using namespace controls;
using namespace kelmora::web;

namespace {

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
    bool used =
        grid.KeyDown(GridKeyOf(press.key, press.modifiers), press.modifiers, press.visibleRows);
    if (!used && TypesText(press.key, press.modifiers)) {
        grid.Type(press.key);
        used = true;
    }
    out.Bool(used);
}

void EditorKeyDown(void* self, TapeReader& in, TapeWriter& out) {
    const KeyPress press = ReadKeyPress(in);
    out.Bool(Self<GridModel>(self).EditorKeyDown(GridKeyOf(press.key, press.modifiers),
                                                 press.modifiers, press.visibleRows));
}

void SelectedBlock(void* self, TapeReader&, TapeWriter& out) {
    const CellRange range = Self<GridModel>(self).SelectedBlock();
    out.BeginRecord();
    out.Key("left");
    out.Number(range.left);
    out.Key("top");
    out.Number(range.top);
    out.Key("right");
    out.Number(range.right);
    out.Key("bottom");
    out.Number(range.bottom);
    out.End();
}

// A column and a row, in that order.
struct Cell {
    int column;
    int row;
};

Cell ReadCell(TapeReader& in) {
    const int column = in.Int();
    return {column, in.Int()};
}

constexpr MethodKind method = MethodKind::Method;

const Method methods[] = {
    {MethodKind::Constructor, "GridModel", "GridModel",
     [](void*, TapeReader& in, TapeWriter& out) {
         const Cell size = ReadCell(in);
         out.Object("GridModel", new GridModel(size.column, size.row));
     }},
    {method, "GridModel", "colCount",
     [](void* self, TapeReader&, TapeWriter& out) {
         out.Number(Self<GridModel>(self).ColCount());
     }},
    {method, "GridModel", "rowCount",
     [](void* self, TapeReader&, TapeWriter& out) {
         out.Number(Self<GridModel>(self).RowCount());
     }},
    {method, "GridModel", "cell",
     [](void* self, TapeReader& in, TapeWriter& out) {
         const Cell cell = ReadCell(in);
         out.Text(Self<GridModel>(self).Cell(cell.column, cell.row));
     }},
    // Every cell's text, row by row: one call for a whole drawing.
    {method, "GridModel", "cells",
     [](void* self, TapeReader&, TapeWriter& out) {
         const auto& grid = Self<GridModel>(self);
         out.BeginList();
         for (int row = 0; row < grid.RowCount(); ++row)
             for (int column = 0; column < grid.ColCount(); ++column)
                 out.Text(grid.Cell(column, row));
         out.End();
     }},
    {method, "GridModel", "setCell",
     [](void* self, TapeReader& in, TapeWriter& out) {
         const Cell cell = ReadCell(in);
         Self<GridModel>(self).SetCell(cell.column, cell.row, in.Text());
         out.Null();
     }},
    {method, "GridModel", "column",
     [](void* self, TapeReader&, TapeWriter& out) { out.Number(Self<GridModel>(self).Column()); }},
    {method, "GridModel", "row",
     [](void* self, TapeReader&, TapeWriter& out) { out.Number(Self<GridModel>(self).Row()); }},
    {method, "GridModel", "setCurrentCell",
     [](void* self, TapeReader& in, TapeWriter& out) {
         const Cell cell = ReadCell(in);
         Self<GridModel>(self).SetCurrentCell(cell.column, cell.row);
         out.Null();
     }},
    {method, "GridModel", "selectedBlock", &SelectedBlock},
    {method, "GridModel", "markAll",
     [](void* self, TapeReader&, TapeWriter& out) {
         Self<GridModel>(self).MarkAll();
         out.Null();
     }},
    {method, "GridModel", "isEditing",
     [](void* self, TapeReader&, TapeWriter& out) { out.Bool(Self<GridModel>(self).IsEditing()); }},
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
    {method, "GridModel", "closeEditor",
     [](void* self, TapeReader&, TapeWriter& out) {
         Self<GridModel>(self).CloseEditor();
         out.Null();
     }},
    {method, "GridModel", "pointerDown",
     [](void* self, TapeReader& in, TapeWriter& out) {
         const Cell cell = ReadCell(in);
         Self<GridModel>(self).PointerDown(cell.column, cell.row, in.Bool());
         out.Null();
     }},
    {method, "GridModel", "pointerDrag",
     [](void* self, TapeReader& in, TapeWriter& out) {
         const Cell cell = ReadCell(in);
         Self<GridModel>(self).PointerDrag(cell.column, cell.row);
         out.Null();
     }},
    {method, "GridModel", "blockText",
     [](void* self, TapeReader&, TapeWriter& out) { out.Text(Self<GridModel>(self).BlockText()); }},
    {method, "GridModel", "paste",
     [](void* self, TapeReader& in, TapeWriter& out) {
         out.Bool(Self<GridModel>(self).Paste(in.Text()));
     }},
    {method, "GridModel", "undoPaste",
     [](void* self, TapeReader&, TapeWriter& out) { out.Bool(Self<GridModel>(self).UndoPaste()); }},
    {method, "GridModel", "revision",
     [](void* self, TapeReader&, TapeWriter& out) {
         out.Number(Self<GridModel>(self).Revision());
     }},

    {method, "SpinModel", "text",
     [](void* self, TapeReader&, TapeWriter& out) { out.Text(Self<SpinModel>(self).Text()); }},
    {method, "SpinModel", "setText",
     [](void* self, TapeReader& in, TapeWriter& out) {
         Self<SpinModel>(self).SetText(in.Text());
         out.Null();
     }},
    {method, "SpinModel", "value",
     [](void* self, TapeReader&, TapeWriter& out) { out.Number(Self<SpinModel>(self).Value()); }},
    {method, "SpinModel", "setValue",
     [](void* self, TapeReader& in, TapeWriter& out) {
         Self<SpinModel>(self).SetValue(in.Int());
         out.Null();
     }},
    {method, "SpinModel", "reading",
     [](void* self, TapeReader&, TapeWriter& out) {
         const auto read = Self<SpinModel>(self).Reading();
         if (read)
             out.Number(*read);
         else
             out.Null();
     }},
    {method, "SpinModel", "minValue",
     [](void* self, TapeReader&, TapeWriter& out) {
         out.Number(Self<SpinModel>(self).MinValue());
     }},
    {method, "SpinModel", "maxValue",
     [](void* self, TapeReader&, TapeWriter& out) {
         out.Number(Self<SpinModel>(self).MaxValue());
     }},
    {method, "SpinModel", "bounded",
     [](void* self, TapeReader&, TapeWriter& out) { out.Bool(Self<SpinModel>(self).Bounded()); }},
    {method, "SpinModel", "stepBy",
     [](void* self, TapeReader& in, TapeWriter& out) {
         Self<SpinModel>(self).StepBy(in.Int());
         out.Null();
     }},
    {method, "SpinModel", "keyDown",
     [](void* self, TapeReader& in, TapeWriter& out) {
         out.Text(SpinKeyResultName(Self<SpinModel>(self).KeyDown(SpinKeyOf(in.Text()))));
     }},
    {method, "SpinModel", "acceptsTyped",
     [](void* self, TapeReader& in, TapeWriter& out) {
         out.Bool(Self<SpinModel>(self).AcceptsTyped(in.Text()));
     }},
    {method, "SpinModel", "leave",
     [](void* self, TapeReader&, TapeWriter& out) {
         Self<SpinModel>(self).Leave();
         out.Null();
     }},

    {method, "EditModel", "text",
     [](void* self, TapeReader&, TapeWriter& out) { out.Text(Self<EditModel>(self).Text()); }},
    {method, "EditModel", "setText",
     [](void* self, TapeReader& in, TapeWriter& out) {
         Self<EditModel>(self).SetText(in.Text());
         out.Null();
     }},
};

} // namespace

std::span<const Method> kelmora::web::ControlMethods() {
    return methods;
}
