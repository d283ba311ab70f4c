// The control models as the page's classes: the page's grid, spin boxes and edit boxes forward
// the browser's keys, clicks and typed text to these and draw what they hold.
#include "controls/EditModel.h"
#include "controls/GridModel.h"
#include "controls/SpinModel.h"
#include "web/DomKeys.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

using emscripten::optional_override;
using emscripten::val;
using namespace controls;
using kelmora::web::GridKeyOf;
using kelmora::web::SpinKeyOf;
using kelmora::web::TypesText;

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

// A key on the grid, typed characters included. True when the grid used it.
bool GridKeyDown(GridModel& grid, const std::string& key, bool shift, bool control, bool alt,
                 int visibleRows) {
    const KeyModifiers modifiers{.shift = shift, .control = control, .alt = alt};
    if (grid.KeyDown(GridKeyOf(key, modifiers), modifiers, visibleRows))
        return true;
    if (!TypesText(key, modifiers))
        return false;
    grid.Type(key);
    return true;
}

bool EditorKeyDown(GridModel& grid, const std::string& key, bool shift, bool control, bool alt,
                   int visibleRows) {
    const KeyModifiers modifiers{.shift = shift, .control = control, .alt = alt};
    return grid.EditorKeyDown(GridKeyOf(key, modifiers), modifiers, visibleRows);
}

val Block(const CellRange& range) {
    val block = val::object();
    block.set("left", range.left);
    block.set("top", range.top);
    block.set("right", range.right);
    block.set("bottom", range.bottom);
    return block;
}

} // namespace

EMSCRIPTEN_BINDINGS(kelmora_controls) {
    emscripten::class_<GridModel>("GridModel")
        .constructor<int, int>()
        .function("colCount", &GridModel::ColCount)
        .function("rowCount", &GridModel::RowCount)
        .function("cell", optional_override([](const GridModel& grid, int column, int row) {
                      return std::string(grid.Cell(column, row));
                  }))
        .function("setCell", optional_override(
                                 [](GridModel& grid, int column, int row, const std::string& text) {
                                     grid.SetCell(column, row, text);
                                 }))
        .function("column", &GridModel::Column)
        .function("row", &GridModel::Row)
        .function("setCurrentCell", &GridModel::SetCurrentCell)
        .function("selectedBlock", optional_override([](const GridModel& grid) {
                      return Block(grid.SelectedBlock());
                  }))
        .function("markAll", &GridModel::MarkAll)
        .function("isEditing", &GridModel::IsEditing)
        .function("editMode", optional_override([](const GridModel& grid) {
                      return std::string(EditStartName(grid.EditMode()));
                  }))
        .function("keyDown", &GridKeyDown)
        .function("editorKeyDown", &EditorKeyDown)
        .function("editorEdited", optional_override([](GridModel& grid, const std::string& text) {
                      grid.EditorEdited(text);
                  }))
        .function("closeEditor", &GridModel::CloseEditor)
        .function("pointerDown", &GridModel::PointerDown)
        .function("pointerDrag", &GridModel::PointerDrag)
        .function("blockText", &GridModel::BlockText)
        .function("paste", optional_override([](GridModel& grid, const std::string& text) {
                      return grid.Paste(text);
                  }))
        .function("undoPaste", &GridModel::UndoPaste)
        .function("revision", &GridModel::Revision);

    emscripten::class_<SpinModel>("SpinModel")
        .function("text",
                  optional_override([](const SpinModel& spin) { return std::string(spin.Text()); }))
        .function("setText", optional_override([](SpinModel& spin, const std::string& text) {
                      spin.SetText(text);
                  }))
        .function("value", &SpinModel::Value)
        .function("setValue", &SpinModel::SetValue)
        .function("reading", optional_override([](const SpinModel& spin) {
                      const auto read = spin.Reading();
                      return read ? val(*read) : val::null();
                  }))
        .function("minValue", &SpinModel::MinValue)
        .function("maxValue", &SpinModel::MaxValue)
        .function("bounded", &SpinModel::Bounded)
        .function("stepBy", &SpinModel::StepBy)
        .function("keyDown", optional_override([](SpinModel& spin, const std::string& key) {
                      return std::string(SpinKeyResultName(spin.KeyDown(SpinKeyOf(key))));
                  }))
        .function("acceptsTyped",
                  optional_override([](const SpinModel& spin, const std::string& typed) {
                      return spin.AcceptsTyped(typed);
                  }))
        .function("leave", &SpinModel::Leave);

    emscripten::class_<EditModel>("EditModel")
        .function("text",
                  optional_override([](const EditModel& edit) { return std::string(edit.Text()); }))
        .function("setText", optional_override([](EditModel& edit, const std::string& text) {
                      edit.SetText(text);
                  }));
}
