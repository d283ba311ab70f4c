#include "controls/GridModel.h"

#include "controls/TypedText.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace controls {

namespace {

const std::string kEmpty;

// Lines at LF, cells at tabs, clipped: what a grid takes when its owner gives no rules.
CellBlock TabSeparatedBlock(std::string_view text, int maxRows, int maxColumns) {
    CellBlock block;
    std::size_t start = 0;
    while (static_cast<int>(block.size()) < maxRows && start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::vector<std::string> cells;
        std::size_t cell = start;
        while (static_cast<int>(cells.size()) < maxColumns) {
            const std::size_t tab = std::min(text.find('\t', cell), end);
            cells.emplace_back(text.substr(cell, tab - cell));
            if (tab == end)
                break;
            cell = tab + 1;
        }
        block.push_back(std::move(cells));
        start = end + 1;
    }
    return block;
}

} // namespace

GridModel::GridModel(int columns, int rows)
    : columns_(std::max(columns, 2)), rows_(std::max(rows, 2)),
      cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {}

const std::string& GridModel::Cell(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return kEmpty;
    return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

void GridModel::SetCell(int column, int row, std::string text) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return;
    StoreCell(column, row, std::move(text));
}

void GridModel::StoreCell(int column, int row, std::string text) {
    cells_[static_cast<std::size_t>(row * columns_ + column)] = std::move(text);
    undo_.reset(); // the cells changed: the last paste can no longer be undone alone
    Notify(Change::Cell, column, row);
}

void GridModel::Notify(Change change, int column, int row) {
    ++revision_;
    if (Changed)
        Changed(change, column, row);
}

CellRange GridModel::SelectedBlock() const {
    if (allMarked_)
        return {0, 0, columns_ - 1, rows_ - 1};
    return {std::min(column_, anchorColumn_), std::min(row_, anchorRow_),
            std::max(column_, anchorColumn_), std::max(row_, anchorRow_)};
}

void GridModel::SetCurrentCell(int column, int row) {
    MoveTo(column, row, false);
}

void GridModel::MoveTo(int column, int row, bool extendBlock) {
    column = std::clamp(column, 1, columns_ - 1);
    row = std::clamp(row, 1, rows_ - 1);
    const bool moved = column != column_ || row != row_;
    const CellRange blockBefore = SelectedBlock();
    allMarked_ = false;
    if (moved)
        CloseEditor();
    column_ = column;
    row_ = row;
    if (!extendBlock) {
        anchorColumn_ = column;
        anchorRow_ = row;
    }
    if (moved)
        Notify(Change::Current, column, row);
    if (SelectedBlock() != blockBefore)
        Notify(Change::Selection);
}

bool GridModel::Navigate(GridKey key, KeyModifiers modifiers, int visibleRows) {
    if (modifiers.alt)
        return false;
    const bool extend = modifiers.shift;
    const int page = std::max(visibleRows, 1);
    switch (key) {
    case GridKey::Up:
        MoveTo(column_, row_ - 1, extend);
        return true;
    case GridKey::Down:
        MoveTo(column_, row_ + 1, extend);
        return true;
    case GridKey::Left:
        MoveTo(column_ - 1, row_, extend);
        return true;
    case GridKey::Right:
        MoveTo(column_ + 1, row_, extend);
        return true;
    case GridKey::PageUp:
        MoveTo(column_, row_ - page, extend);
        return true;
    case GridKey::PageDown:
        MoveTo(column_, row_ + page, extend);
        return true;
    case GridKey::Home: // with Ctrl the first cell of the table, without it the row's
        MoveTo(1, modifiers.control ? 1 : row_, extend);
        return true;
    case GridKey::End: // with Ctrl the last cell of the table, without it the row's
        MoveTo(columns_ - 1, modifiers.control ? rows_ - 1 : row_, extend);
        return true;
    default:
        return false;
    }
}

int GridModel::RowsInView(double height) const {
    return std::max(1, static_cast<int>(std::floor(height / GridRowPitch)) - 1);
}

bool GridModel::Press(GridKey key, KeyModifiers modifiers, int visibleRows,
                      std::string_view typed) {
    if (KeyDown(key, modifiers, visibleRows))
        return true;
    if (!TypesText(typed, modifiers))
        return false;
    Type(typed);
    return true;
}

bool GridModel::KeyDown(GridKey key, KeyModifiers modifiers, int visibleRows) {
    if (Navigate(key, modifiers, visibleRows))
        return true;
    switch (key) {
    case GridKey::F2:
        OpenEditor(EditStart::CaretAtEnd);
        return true;
    case GridKey::Enter:
        OpenEditor(EditStart::SelectAll);
        return true;
    case GridKey::Backspace:
        Type({});
        return true;
    case GridKey::Escape:
        return true; // nothing to undo: what was typed is in the cell
    case GridKey::SelectAll:
        MarkAll();
        return true;
    case GridKey::Undo:
        UndoPaste();
        return true;
    default:
        return false;
    }
}

void GridModel::Type(std::string_view text) {
    OpenEditor(EditStart::Replace);
    StoreCell(column_, row_, std::string(text));
    Notify(Change::Editor, column_, row_);
}

bool GridModel::EditorKeyDown(GridKey key, KeyModifiers modifiers, int visibleRows) {
    switch (key) {
    case GridKey::Escape:
        return true;
    case GridKey::Enter:
        CloseEditor();
        return true;
    case GridKey::Up:
    case GridKey::Down:
    case GridKey::PageUp:
    case GridKey::PageDown:
        return Navigate(key, modifiers, visibleRows);
    default:
        return false;
    }
}

void GridModel::EditorEdited(std::string text) {
    if (editing_ && Cell(column_, row_) != text)
        StoreCell(column_, row_, std::move(text));
}

void GridModel::OpenEditor(EditStart start) {
    const CellRange blockBefore = SelectedBlock();
    anchorColumn_ = column_;
    anchorRow_ = row_;
    allMarked_ = false;
    if (SelectedBlock() != blockBefore)
        Notify(Change::Selection);
    editing_ = true;
    editMode_ = start;
    if (start != EditStart::Replace) // Type tells once the typed text is in the cell
        Notify(Change::Editor, column_, row_);
}

void GridModel::CloseEditor() {
    if (!editing_)
        return;
    editing_ = false;
    Notify(Change::Editor, column_, row_);
}

std::string GridModel::CellName(int column, int row) const {
    return Cell(column, 0) + ", row " + Cell(0, row);
}

bool GridModel::MenuPointerDown(int column, int row) {
    CloseEditor();
    if (column < 1 || row < 1 || column >= columns_ || row >= rows_ ||
        SelectedBlock().Contains(column, row))
        return false;
    MoveTo(column, row, false);
    return true;
}

void GridModel::ScrollTo(int topRow, int visibleRows) {
    const int last = std::max(1, rows_ - std::max(visibleRows, 1));
    topRow = std::clamp(topRow, 1, last);
    if (topRow == topRow_)
        return;
    topRow_ = topRow;
    Notify(Change::Scrolled);
}

void GridModel::ScrollIntoView(int row, int visibleRows) {
    if (row < 1)
        return;
    visibleRows = std::max(visibleRows, 1);
    if (row < topRow_)
        ScrollTo(row, visibleRows);
    else if (row >= topRow_ + visibleRows)
        ScrollTo(row - visibleRows + 1, visibleRows);
}

void GridModel::PointerDown(int column, int row, bool shift) {
    if (column < 1 || row < 1 || column >= columns_ || row >= rows_)
        return; // fixed cells cannot be made current or edited
    if (column == column_ && row == row_ && !shift) {
        if (!editing_)
            OpenEditor(EditStart::CaretAtPoint);
        return;
    }
    MoveTo(column, row, shift);
}

void GridModel::PointerDrag(int column, int row) {
    if (editing_ || column < 1 || row < 1 || column >= columns_ || row >= rows_)
        return;
    MoveTo(column, row, true);
}

void GridModel::MarkAll() {
    CloseEditor();
    allMarked_ = true;
    Notify(Change::Selection);
}

std::string GridModel::BlockText() const {
    const CellRange block = SelectedBlock();
    CellBlock lines;
    for (int row = block.top; row <= block.bottom; ++row) {
        std::vector<std::string>& line = lines.emplace_back();
        for (int column = block.left; column <= block.right; ++column)
            line.push_back(Cell(column, row));
    }
    return BlockToText(lines);
}

bool GridModel::Paste(std::string_view text) {
    const int maxRows = rows_ - row_, maxColumns = columns_ - column_;
    CellBlock block = ReadBlock ? ReadBlock(text, maxRows, maxColumns)
                                : TabSeparatedBlock(text, maxRows, maxColumns);
    // Whatever the rules gave, never a cell outside the table.
    if (static_cast<int>(block.size()) > maxRows)
        block.resize(static_cast<std::size_t>(maxRows));
    for (auto& line : block)
        if (static_cast<int>(line.size()) > maxColumns)
            line.resize(static_cast<std::size_t>(maxColumns));
    if (block.empty())
        return false;
    CloseEditor();
    PasteUndo undo{column_, row_, {}};
    std::size_t width = 1;
    for (std::size_t line = 0; line < block.size(); ++line) {
        std::vector<std::string>& before = undo.before.emplace_back();
        for (std::size_t cell = 0; cell < block[line].size(); ++cell) {
            const int column = column_ + static_cast<int>(cell);
            const int row = row_ + static_cast<int>(line);
            before.push_back(Cell(column, row));
            StoreCell(column, row, std::move(block[line][cell]));
        }
        width = std::max(width, block[line].size());
    }
    undo_ = std::move(undo);
    // The pasted block is marked, the current cell staying at its top left.
    const CellRange blockBefore = SelectedBlock();
    allMarked_ = false;
    anchorColumn_ = column_ + static_cast<int>(width) - 1;
    anchorRow_ = row_ + static_cast<int>(block.size()) - 1;
    if (SelectedBlock() != blockBefore)
        Notify(Change::Selection);
    return true;
}

bool GridModel::UndoPaste() {
    if (!undo_)
        return false;
    const PasteUndo undo = *std::exchange(undo_, std::nullopt); // taken before restoring
    CloseEditor();
    for (std::size_t line = 0; line < undo.before.size(); ++line)
        for (std::size_t cell = 0; cell < undo.before[line].size(); ++cell)
            StoreCell(undo.column + static_cast<int>(cell), undo.row + static_cast<int>(line),
                      undo.before[line][cell]);
    return true;
}

} // namespace controls
