#pragma once

#include "controls/CellBlock.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace controls {

// The keys a grid acts on; the view maps its toolkit's keys to these.
enum class GridKey {
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Home,
    End,
    F2,
    Enter,
    Backspace,
    Escape,
    SelectAll,
    Undo,
    Other
};

struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

// How the editor opened: what it shows and where its caret or selection is.
enum class EditStart {
    Replace,      // the typed text (or nothing, for Backspace) replaced the cell; caret at its end
    CaretAtEnd,   // F2: the cell's text, caret after it
    SelectAll,    // Enter: the cell's text, all selected
    CaretAtPoint, // a click on the current cell: the caret where the pointer is
};

// A rectangle of cells, both corners included.
// The grid's rows as every view lays them out: a row's height and the line between rows.
inline constexpr int GridRowHeight = 24;
inline constexpr int GridLineWidth = 1;
inline constexpr int GridRowPitch = GridRowHeight + GridLineWidth;

struct CellRange {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Contains(int column, int row) const {
        return column >= left && column <= right && row >= top && row <= bottom;
    }
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

// A table of text cells addressed (column, row) from 0, with row 0 and column 0 fixed, as the
// classic desktop grid behaves: the current cell and the marked block, the keys with and
// without Shift and Ctrl, when the in-place editor opens and which keys close it, a pasted
// block clipped to the table, copying the marked block, and one step of undo for a paste.
// Every change typed into the editor is in the cell at once, and Escape does nothing. The view
// forwards keys, clicks and the editor's text, draws what the model holds, and supplies how
// many rows it shows for Page Up and Page Down.
class GridModel {
public:
    GridModel(int columns, int rows);

    int ColCount() const { return columns_; }
    int RowCount() const { return rows_; }
    // Reading a cell outside the table gives the empty text; writing one there does nothing.
    const std::string& Cell(int column, int row) const;
    // A cell as a screen reader names it: its column's header and its row's, "x value, row 3".
    std::string CellName(int column, int row) const;
    // How much of a cell's text a view lays out: a cell shows a dozen characters, and laying
    // out a megabyte for them would take seconds.
    static constexpr int ShownLength = 512;
    void SetCell(int column, int row, std::string text);

    int Column() const { return column_; }
    int Row() const { return row_; }
    void SetCurrentCell(int column, int row);
    // The marked block: between the anchor and the current cell, or the whole table with its
    // headers after MarkAll.
    CellRange SelectedBlock() const;
    void MarkAll();

    // The rows in view below the fixed row in a view `height` pixels high: whole rows, at least
    // one.
    int RowsInView(double height) const;

    bool IsEditing() const { return editing_; }
    EditStart EditMode() const { return editMode_; }

    // A key on the grid (the editor closed). True when the grid used it.
    bool KeyDown(GridKey key, KeyModifiers modifiers, int visibleRows);
    // A printable text typed on the grid: the editor opens with it replacing the cell.
    void Type(std::string_view text);
    // A key pressed on the grid, as a view receives it: the key the grid uses, else the text it
    // types (no Ctrl or Alt, no control character). True when the grid used it.
    bool Press(GridKey key, KeyModifiers modifiers, int visibleRows, std::string_view typed);
    // A key on the open editor. True when the grid takes it (the editor must not see it):
    // Enter closes the editor, Up, Down, Page Up and Page Down close it and move, Escape does
    // nothing at all.
    bool EditorKeyDown(GridKey key, KeyModifiers modifiers, int visibleRows);
    // The editor's text changed: it is the cell's text at once.
    void EditorEdited(std::string text);
    void CloseEditor();

    // A press of the main button on a cell. A press on the current cell (without Shift) opens
    // the editor with the caret at the pointer; on a fixed cell it does nothing; elsewhere it
    // moves there, or with Shift marks the block from the anchor. Dragging marks the block.
    void PointerDown(int column, int row, bool shift);
    void PointerDrag(int column, int row);
    // A press of the menu button on a cell, before the grid's menu opens: the editor closes
    // (the menu acts on the cells), and a cell outside the marked block becomes current, as a
    // left click would make it; inside the block the block stays for the menu to act on.
    // True when the current cell moved.
    bool MenuPointerDown(int column, int row);

    // The first non-fixed row in view: every view scrolls by whole rows and draws from it.
    int TopRow() const { return topRow_; }
    // A scroll by the view (its scroll bar, the wheel), kept within the rows there are.
    void ScrollTo(int topRow, int visibleRows);
    // As little scrolling as brings `row` wholly into view (nothing for a fixed row).
    void ScrollIntoView(int row, int visibleRows);

    // The marked block as tab-separated lines; a block written from the current cell
    // rightwards and downwards, as many cells as fit, and marked. Undo puts back what the last
    // paste overwrote, while nothing else has changed the cells since.
    std::string BlockText() const;
    bool Paste(std::string_view text);
    bool CanUndoPaste() const { return undo_.has_value(); }
    bool UndoPaste();

    // How a pasted text becomes lines of at most so many cells: the owner's rules (which may
    // follow a decimal mark). Plain lines split at tabs without them.
    std::function<CellBlock(std::string_view text, int maxRows, int maxColumns)> ReadBlock;

    // Told after each change, for the view to redraw.
    enum class Change { Cell, Current, Selection, Editor, Scrolled };
    std::function<void(Change, int column, int row)> Changed;
    // Counts every change: a view that redraws from the model can skip when nothing moved.
    unsigned Revision() const { return revision_; }

private:
    void MoveTo(int column, int row, bool extendBlock);
    bool Navigate(GridKey key, KeyModifiers modifiers, int visibleRows);
    void OpenEditor(EditStart start);
    void StoreCell(int column, int row, std::string text); // the one place cells change
    void Notify(Change change, int column = 0, int row = 0);

    int columns_;
    int rows_;
    std::vector<std::string> cells_;
    int column_ = 1;
    int row_ = 1;
    int topRow_ = 1;
    int anchorColumn_ = 1;
    int anchorRow_ = 1;
    bool allMarked_ = false;
    bool editing_ = false;
    EditStart editMode_ = EditStart::CaretAtEnd;
    unsigned revision_ = 0;

    struct PasteUndo {
        int column = 0, row = 0;
        CellBlock before; // the overwritten texts, line by line
    };
    std::optional<PasteUndo> undo_;
};

} // namespace controls
