#include "controls/GridModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace controls;

namespace {

struct Grid : ::testing::Test {
    GridModel grid{3, 20};
    std::pair<int, int> Current() const { return {grid.Column(), grid.Row()}; }
    CellRange Block() const { return grid.SelectedBlock(); }
};

struct KeyCase {
    GridKey key;
    KeyModifiers modifiers;
    std::pair<int, int> from, to;
};

// The key table, from a cell in the middle, with a view of 10 rows.
TEST_F(Grid, keys_move_the_current_cell_within_the_table) {
    const KeyModifiers none, control{.control = true};
    const KeyCase cases[] = {
        {GridKey::Up, none, {2, 5}, {2, 4}},        {GridKey::Up, none, {2, 1}, {2, 1}},
        {GridKey::Down, none, {2, 19}, {2, 19}},    {GridKey::Left, none, {2, 5}, {1, 5}},
        {GridKey::Left, none, {1, 5}, {1, 5}},      {GridKey::Right, none, {1, 5}, {2, 5}},
        {GridKey::PageDown, none, {2, 5}, {2, 15}}, {GridKey::PageDown, none, {2, 15}, {2, 19}},
        {GridKey::PageUp, none, {1, 12}, {1, 2}},   {GridKey::PageUp, none, {1, 5}, {1, 1}},
        {GridKey::Home, none, {2, 7}, {1, 7}},      {GridKey::End, none, {1, 7}, {2, 7}},
        {GridKey::Home, control, {2, 7}, {1, 1}},   {GridKey::End, control, {1, 7}, {2, 19}},
        {GridKey::Down, control, {1, 7}, {1, 8}},
    };
    for (const KeyCase& c : cases) {
        grid.SetCurrentCell(c.from.first, c.from.second);
        EXPECT_TRUE(grid.KeyDown(c.key, c.modifiers, 10));
        EXPECT_EQ(Current(), c.to) << static_cast<int>(c.key) << " from " << c.from.second;
        EXPECT_EQ(Block(), (CellRange{c.to.first, c.to.second, c.to.first, c.to.second}));
    }
    EXPECT_FALSE(grid.KeyDown(GridKey::Up, {.alt = true}, 10));
}

TEST_F(Grid, shift_and_dragging_mark_a_block_from_the_anchor) {
    grid.SetCurrentCell(1, 2);
    grid.KeyDown(GridKey::Down, {.shift = true}, 10);
    grid.KeyDown(GridKey::Right, {.shift = true}, 10);
    EXPECT_EQ(Block(), (CellRange{1, 2, 2, 3}));
    grid.KeyDown(GridKey::Home, {.shift = true, .control = true}, 10);
    EXPECT_EQ(Block(), (CellRange{1, 1, 1, 2}));

    grid.PointerDown(2, 4, false);
    grid.PointerDrag(1, 6);
    EXPECT_EQ(Block(), (CellRange{1, 4, 2, 6}));
    EXPECT_EQ(Current(), std::make_pair(1, 6));
    grid.PointerDrag(0, 9); // over a header: nothing
    EXPECT_EQ(Block(), (CellRange{1, 4, 2, 6}));
    grid.PointerDown(2, 8, true);
    EXPECT_EQ(Block(), (CellRange{2, 4, 2, 8})); // the anchor stayed where the drag began
    grid.MarkAll();
    EXPECT_EQ(Block(), (CellRange{0, 0, 2, 19}));
}

struct EditCase {
    const char* name;
    std::function<void(GridModel&)> start;
    EditStart mode;
    const char* cell; // the current cell's text once the editor is open
};

TEST_F(Grid, the_editor_opens_by_typing_backspace_f2_enter_or_a_click_on_the_current_cell) {
    const EditCase cases[] = {
        {"typed", [](GridModel& g) { g.Type("7"); }, EditStart::Replace, "7"},
        {"Backspace", [](GridModel& g) { g.KeyDown(GridKey::Backspace, {}, 10); },
         EditStart::Replace, ""},
        {"F2", [](GridModel& g) { g.KeyDown(GridKey::F2, {}, 10); }, EditStart::CaretAtEnd, "ab"},
        {"Enter", [](GridModel& g) { g.KeyDown(GridKey::Enter, {}, 10); }, EditStart::SelectAll,
         "ab"},
        {"click", [](GridModel& g) { g.PointerDown(2, 3, false); }, EditStart::CaretAtPoint, "ab"},
    };
    for (const EditCase& c : cases) {
        grid.CloseEditor();
        grid.SetCurrentCell(2, 3);
        grid.SetCell(2, 3, "ab");
        c.start(grid);
        EXPECT_TRUE(grid.IsEditing()) << c.name;
        EXPECT_EQ(grid.EditMode(), c.mode) << c.name;
        EXPECT_EQ(grid.Cell(2, 3), c.cell) << c.name;
    }
    grid.CloseEditor();
    grid.PointerDown(2, 3, true); // with Shift: no editor
    EXPECT_FALSE(grid.IsEditing());
    grid.PointerDown(0, 3, false); // a fixed cell: nothing
    EXPECT_EQ(Current(), std::make_pair(2, 3));
}

TEST_F(Grid, what_is_typed_is_in_the_cell_at_once_and_keys_close_the_editor) {
    grid.SetCurrentCell(2, 5);
    grid.Type("9");
    grid.EditorEdited("9.5");
    EXPECT_EQ(grid.Cell(2, 5), "9.5");
    EXPECT_TRUE(grid.EditorKeyDown(GridKey::Escape, {}, 10)); // nothing undone
    EXPECT_TRUE(grid.IsEditing());
    EXPECT_EQ(grid.Cell(2, 5), "9.5");
    EXPECT_FALSE(grid.EditorKeyDown(GridKey::Left, {}, 10)); // the editor's own
    EXPECT_TRUE(grid.EditorKeyDown(GridKey::PageDown, {}, 10));
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(Current(), std::make_pair(2, 15));
    grid.KeyDown(GridKey::Enter, {}, 10);
    EXPECT_TRUE(grid.EditorKeyDown(GridKey::Enter, {}, 10));
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(Current(), std::make_pair(2, 15));
    grid.KeyDown(GridKey::F2, {}, 10);
    grid.EditorKeyDown(GridKey::PageUp, {}, 10);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(Current(), std::make_pair(2, 5));
}

TEST_F(Grid, a_paste_is_clipped_to_the_table_marked_and_undone_once) {
    grid.SetCell(1, 18, "a");
    grid.SetCell(2, 19, "d");
    grid.SetCurrentCell(1, 18);
    ASSERT_TRUE(grid.Paste("1\t2\t3\n4\t5\n6\t7"));
    EXPECT_EQ(grid.Cell(1, 18), "1");
    EXPECT_EQ(grid.Cell(2, 18), "2");
    EXPECT_EQ(grid.Cell(2, 19), "5");
    EXPECT_EQ(Block(), (CellRange{1, 18, 2, 19}));
    EXPECT_EQ(grid.BlockText(), "1\t2\n4\t5");
    EXPECT_TRUE(grid.UndoPaste());
    EXPECT_EQ(grid.Cell(1, 18), "a");
    EXPECT_EQ(grid.Cell(2, 19), "d");
    EXPECT_FALSE(grid.UndoPaste());

    grid.Paste("x");
    grid.SetCell(2, 2, "other"); // any other change ends the undo
    EXPECT_FALSE(grid.CanUndoPaste());
    EXPECT_FALSE(grid.Paste(""));

    grid.ReadBlock = [](std::string_view, int, int) { return CellBlock(40, {"r", "r", "r"}); };
    grid.SetCurrentCell(2, 17);
    EXPECT_TRUE(grid.Paste("anything")); // the owner's rules, clipped all the same
    EXPECT_EQ(grid.Cell(2, 19), "r");
}

} // namespace

TEST_F(Grid, a_right_click_outside_the_block_moves_there_and_inside_keeps_the_block) {
    grid.PointerDown(1, 2, false);
    grid.PointerDown(2, 4, true);
    EXPECT_FALSE(grid.MenuPointerDown(1, 3));
    EXPECT_EQ(Block(), (CellRange{1, 2, 2, 4}));
    EXPECT_FALSE(grid.MenuPointerDown(0, 9)); // a fixed cell is no place to move to
    EXPECT_TRUE(grid.MenuPointerDown(2, 9));
    EXPECT_EQ(Current(), std::make_pair(2, 9));
    EXPECT_EQ(Block(), (CellRange{2, 9, 2, 9}));
    grid.Type("7"); // the menu acts on the cells: an open editor closes, its text kept
    EXPECT_FALSE(grid.MenuPointerDown(2, 9));
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.Cell(2, 9), "7");
}

// Whole rows, as little as needed, within the rows there are (19 below the header; 14 in view).
TEST_F(Grid, the_view_scrolls_by_whole_rows_to_keep_a_row_in_view) {
    std::vector<GridModel::Change> told;
    grid.Changed = [&](GridModel::Change change, int, int) { told.push_back(change); };
    const std::pair<int, int> cases[] = {// row brought into view, top row after
                                         {5, 1}, {15, 2}, {19, 6}, {12, 6}, {5, 5}, {0, 5}, {1, 1}};
    for (const auto& [row, top] : cases) {
        grid.ScrollIntoView(row, 14);
        EXPECT_EQ(grid.TopRow(), top) << "row " << row;
    }
    grid.ScrollTo(40, 14);
    EXPECT_EQ(grid.TopRow(), 6);
    grid.ScrollTo(-3, 14);
    EXPECT_EQ(grid.TopRow(), 1);
    grid.ScrollTo(1, 30); // a view taller than the table does not scroll
    EXPECT_EQ(grid.TopRow(), 1);
    EXPECT_EQ(std::count(told.begin(), told.end(), GridModel::Change::Scrolled), 6);
}
