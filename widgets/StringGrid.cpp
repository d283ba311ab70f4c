/*
 * Draws a table of cells and turns Qt's keys, clicks, scrolling and menu choices into calls on a
 * GridModel, which holds the texts, the current cell, the marked block and the top row. The model
 * answers through its Changed callback, and ModelChanged then moves the editor, emits signals and
 * repaints. One QLineEdit serves as the editor for whichever cell is current; while it is shown,
 * its text goes to the model at every change. CellRect and CellAt convert between cells and
 * viewport pixels, and painting, editor placement and the mouse all depend on them agreeing.
 */
#include "widgets/StringGrid.h"
#include "controls/GridTexts.h"

#include "widgets/DisplayText.h"
#include "widgets/TextBridge.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <limits>

namespace {
// The distance from one column's left edge to the next, grid line included. Both CellRect and
// CellAt use it, so a click lands in the cell that was drawn there.
constexpr int kColumnPitch = StringGrid::kColumnWidth + StringGrid::kLineWidth;
constexpr int kRowPitch = controls::GridRowPitch;
constexpr int kTextInset = 2;
} // namespace

StringGrid::StringGrid(int columns, int rows, QWidget* parent)
    : StringGrid(*new controls::GridModel(columns, rows), parent) {
    // Ownership is taken after the other constructor has bound model_ to the new object. For a
    // model passed in from outside, ownModel_ stays empty and the caller keeps it.
    ownModel_.reset(&model_);
}

StringGrid::StringGrid(controls::GridModel& model, QWidget* parent)
    : QAbstractScrollArea(parent), model_(model), editor_(new QLineEdit(this)) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Base);
    editor_->setFrame(false);
    editor_->setMaxLength(std::numeric_limits<int>::max()); // a cell holds any text
    editor_->hide();
    // The filter lets the grid see the editor's keys before the editor does.
    editor_->installEventFilter(this);
    editor_->setObjectName("InplaceEditor");
    connect(editor_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // ShowEditor fills in the text while the editor is still hidden, and this check keeps that
        // from being reported to the model as an edit.
        if (IsEditing())
            model_.EditorEdited(ToCore(text));
    });
    model_.Changed = [this](controls::GridModel::Change change, int column, int row) {
        ModelChanged(change, column, row);
    };
    UpdateScrollRange();
}

StringGrid::~StringGrid() {
    // The callback captures this grid, and a model from outside may live on after it. Without the
    // reset, its next change would call into a destroyed widget.
    model_.Changed = nullptr;
}

QString StringGrid::Cell(int column, int row) const {
    return FromCore(model_.Cell(column, row));
}

void StringGrid::SetCell(int column, int row, const QString& text) {
    model_.SetCell(column, row, ToCore(text));
}

// The model changed: redraw, move the editor in or out, and tell a screen reader.
void StringGrid::ModelChanged(controls::GridModel::Change change, int column, int row) {
    using Change = controls::GridModel::Change;
    switch (change) {
    case Change::Cell:
        // Typing comes back here as a cell change. The comparison skips setText when the editor
        // already holds the text, since setting it again would throw the caret to the end in the
        // middle of typing.
        if (IsEditing() && column == model_.Column() && row == model_.Row() &&
            ToCore(editor_->text()) != model_.Cell(column, row))
            editor_->setText(Cell(column, row));
        emit CellTextChanged(column, row);
        break;
    case Change::Current:
        ScrollIntoView(row);
        emit CurrentCellMoved();
        break;
    case Change::Selection:
        emit SelectionChanged();
        break;
    case Change::Editor:
        if (model_.IsEditing())
            ShowEditor();
        else
            HideEditor();
        break;
    case Change::Scrolled:
        // The bar counts from 0 and the scrolling rows from 1, so top row 5 is bar value 4. When
        // the bar already stands there setValue does nothing, so the editor is placed here as
        // well.
        verticalScrollBar()->setValue(model_.TopRow() - 1);
        PlaceEditor();
        break;
    }
    // Every kind of change ends in a repaint; the cases above add only what is particular to them.
    viewport()->update();
}

QString StringGrid::CellAccessibleName(int column, int row) const {
    return OnOneLine(FromCore(model_.CellName(column, row)));
}

// Asks the widget, not the model, so it turns true only at show() in ShowEditor. isHidden also
// stays false while a parent is hidden, when isVisible would already deny that a cell is being
// edited.
bool StringGrid::IsEditing() const {
    return !editor_->isHidden();
}

int StringGrid::VisibleRowCount() const {
    return model_.RowsInView(viewport()->height());
}

// The cell's place in viewport coordinates, without its grid lines. Row 0 stays at the top and the
// others follow from the top row: with top row 5, row 7 starts at 3 pitches. A row scrolled away
// above, or one starting below the viewport, gives an empty rectangle; a partly visible one keeps
// its full height.
QRect StringGrid::CellRect(int column, int row) const {
    int y = 0;
    if (row > 0) {
        if (row < model_.TopRow())
            return {};
        y = kRowPitch * (1 + row - model_.TopRow());
    }
    if (y >= viewport()->height())
        return {};
    return {column * kColumnPitch, y, kColumnWidth, kRowHeight};
}

QPoint StringGrid::CellAt(QPoint pos) const {
    if (pos.x() < 0 || pos.y() < 0)
        return {-1, -1};
    const int column = pos.x() / kColumnPitch;
    const int line = pos.y() / kRowPitch;
    const int row = line == 0 ? 0 : model_.TopRow() + line - 1;
    if (column >= ColCount() || row >= RowCount())
        return {-1, -1};
    return {column, row};
}

// A QRect made from two points includes both, so contains() holds for the right column and the
// bottom row too.
QRect StringGrid::SelectedBlock() const {
    const controls::CellRange block = model_.SelectedBlock();
    return QRect(QPoint(block.left, block.top), QPoint(block.right, block.bottom));
}

// Row 0 does not scroll and is left out. With 21 rows and 8 in view the range is 0 to 20 - 8 = 12,
// and value 12 makes row 13 the top row, which brings rows 13 to 20 into view.
void StringGrid::UpdateScrollRange() {
    const int scrollable = RowCount() - 1;
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, scrollable - VisibleRowCount()));
    bar->setPageStep(VisibleRowCount());
    bar->setSingleStep(1);
}

void StringGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The range comes before the editor: a smaller range can move the bar and with it the top row,
    // on which the editor's place depends.
    UpdateScrollRange();
    PlaceEditor();
}

// Qt calls this when the bar moves. The distances are ignored because the new top row is taken
// from the bar's value.
void StringGrid::scrollContentsBy(int, int) {
    model_.ScrollTo(1 + verticalScrollBar()->value(), VisibleRowCount());
    PlaceEditor();
    viewport()->update();
}

void StringGrid::ScrollIntoView(int row) {
    model_.ScrollIntoView(row, VisibleRowCount());
}

void StringGrid::SetCurrentCell(int column, int row) {
    model_.SetCurrentCell(column, row);
}

namespace {

// Select-all and undo are tested first, as the platform's own shortcuts. The switch looks at the
// key alone, so Ctrl+A would otherwise come out as Other.
controls::GridKey GridKeyOf(const QKeyEvent* event) {
    using controls::GridKey;
    if (event->matches(QKeySequence::SelectAll))
        return GridKey::SelectAll;
    if (event->matches(QKeySequence::Undo))
        return GridKey::Undo;
    switch (event->key()) {
    case Qt::Key_Up:
        return GridKey::Up;
    case Qt::Key_Down:
        return GridKey::Down;
    case Qt::Key_Left:
        return GridKey::Left;
    case Qt::Key_Right:
        return GridKey::Right;
    case Qt::Key_PageUp:
        return GridKey::PageUp;
    case Qt::Key_PageDown:
        return GridKey::PageDown;
    case Qt::Key_Home:
        return GridKey::Home;
    case Qt::Key_End:
        return GridKey::End;
    case Qt::Key_F2:
        return GridKey::F2;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return GridKey::Enter;
    case Qt::Key_Backspace:
        return GridKey::Backspace;
    case Qt::Key_Escape:
        return GridKey::Escape;
    default:
        return GridKey::Other;
    }
}

// On macOS Qt reports the Command key as ControlModifier, so `control` is the usual shortcut key
// there too.
controls::KeyModifiers ModifiersOf(const QKeyEvent* event) {
    return {.shift = bool(event->modifiers() & Qt::ShiftModifier),
            .control = bool(event->modifiers() & Qt::ControlModifier),
            .alt = bool(event->modifiers() & Qt::AltModifier)};
}

} // namespace

void StringGrid::keyPressEvent(QKeyEvent* event) {
    // Copy and paste are taken before the model sees the key. The key's text goes along so that
    // Press can also deal with typed characters; what neither uses is left to the base class.
    if (HandleClipboardKey(event) || model_.Press(GridKeyOf(event), ModifiersOf(event),
                                                  VisibleRowCount(), ToCore(event->text())))
        return;
    QAbstractScrollArea::keyPressEvent(event);
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true keeps the key from the editor, so it does not act on it a second time.
        if (model_.EditorKeyDown(GridKeyOf(key), ModifiersOf(key), VisibleRowCount()))
            return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void StringGrid::ShowEditor() {
    // Scrolling comes first, so that the cell has a place in the viewport when PlaceEditor asks
    // for it.
    ScrollIntoView(model_.Row());
    const QString text = Cell(model_.Column(), model_.Row());
    if (editor_->text() != text)
        editor_->setText(text);
    editor_->setAccessibleName(CellAccessibleName(model_.Column(), model_.Row()));
    editor_->show(); // from here on every change goes straight into the cell
    PlaceEditor();
    switch (model_.EditMode()) {
    case controls::EditStart::SelectAll:
        editor_->selectAll();
        break;
    case controls::EditStart::CaretAtPoint:
        // The click was stored in grid coordinates, and the editor must already have its text and
        // place for the point to be turned into a caret position.
        editor_->setCursorPosition(editor_->cursorPositionAt(editor_->mapFrom(this, editClick_)));
        break;
    default:
        // Replace and CaretAtEnd both end up here, with the caret behind the text and nothing
        // selected.
        editor_->end(false);
        break;
    }
    editor_->setFocus(Qt::OtherFocusReason);
}

void StringGrid::HideEditor() {
    if (!IsEditing())
        return;
    // Asked before hiding, since a hidden widget loses the focus. The grid takes the focus back
    // only if the editor had it, so closing an edit does not pull it away from another widget.
    const bool hadFocus = editor_->hasFocus();
    editor_->hide();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

// The editor is the grid's own child, not the viewport's, so that screen readers find it in the
// table; a mask clips it to the viewport as a child of the viewport would be.
void StringGrid::PlaceEditor() {
    const QRect cell = CellRect(model_.Column(), model_.Row());
    if (cell.isEmpty()) {
        // A cell out of view moves the editor far outside instead of hiding it: hiding would make
        // IsEditing false and end the reports of its text.
        editor_->setGeometry(-1000, -1000, kColumnWidth, kRowHeight);
        return;
    }
    // CellRect speaks in viewport coordinates and the editor lives in the grid's, hence the shift
    // by the viewport's position.
    const QRect placed = cell.adjusted(1, 1, 0, 0).translated(viewport()->pos());
    editor_->setGeometry(placed);
    const QRect shown = placed.intersected(viewport()->geometry());
    if (shown == placed)
        editor_->clearMask();
    else
        editor_->setMask(QRegion(shown.translated(-placed.topLeft())));
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint cell = CellAt(event->position().toPoint());
    // Stored before PointerDown, because that call may open the editor at once and ShowEditor then
    // reads this point.
    editClick_ = viewport()->mapToParent(event->position().toPoint());
    // A press on the fixed row or column, or outside the table, does not take the focus, but the
    // model is still told of it.
    if (cell.x() >= 1 && cell.y() >= 1)
        setFocus(Qt::MouseFocusReason);
    model_.PointerDown(cell.x(), cell.y(), event->modifiers() & Qt::ShiftModifier);
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint cell = CellAt(event->position().toPoint());
    model_.PointerDrag(cell.x(), cell.y());
}

void StringGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // Sent although the cell has not moved, so that whoever follows the current cell learns which
    // one it is when the grid gains the focus.
    emit CurrentCellMoved();
    viewport()->update();
}

void StringGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void StringGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QPalette& pal = palette();
    const QRect block = SelectedBlock();
    const bool focused = hasFocus() || editor_->hasFocus();
    // Goes beyond the rows in view to cover one cut off at the bottom: top row 5 with 8 in view
    // runs to row 14 at most. Rows that start below the viewport get an empty rectangle and are
    // skipped.
    const int lastLine = std::min(RowCount() - 1, model_.TopRow() + VisibleRowCount() + 1);
    auto paintRow = [&](int row) {
        for (int column = 0; column < ColCount(); ++column) {
            const QRect rect = CellRect(column, row);
            if (rect.isEmpty())
                continue;
            const bool fixed = column == 0 || row == 0;
            const bool current = column == model_.Column() && row == model_.Row();
            // The current cell keeps its plain colours inside a marked block, which makes it stand
            // out there.
            const bool highlighted = !current && block.contains(column, row);
            painter.fillRect(rect, highlighted ? pal.highlight()
                                   : fixed     ? pal.button()
                                               : pal.base());
            painter.setPen(highlighted ? pal.highlightedText().color()
                           : fixed     ? pal.buttonText().color()
                                       : pal.text().color());
            // The text is shortened before it is put on one line, so a huge cell costs little to
            // draw. The stored text is untouched.
            painter.drawText(rect.adjusted(kTextInset, kTextInset, -kTextInset, 0),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                             OnOneLine(ShortenedAtClusters(Cell(column, row),
                                                           controls::GridModel::ShownLength, 0)));
            if (current && focused && !IsEditing()) {
                QStyleOptionFocusRect focus;
                focus.initFrom(this);
                focus.rect = rect;
                focus.backgroundColor = pal.base().color();
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
            }
            // 1-pixel grid lines right of and below each cell
            painter.fillRect(rect.right() + 1, rect.top(), kLineWidth, kRowPitch, pal.mid());
            painter.fillRect(rect.left(), rect.bottom() + 1, kColumnPitch, kLineWidth, pal.mid());
        }
    };
    // The fixed row is painted separately because the loop starts at the top row, which is a
    // scrolling one.
    paintRow(0);
    for (int row = model_.TopRow(); row <= lastLine; ++row)
        paintRow(row);
}

void StringGrid::MarkAll() {
    model_.MarkAll();
}

QString StringGrid::BlockText() const {
    return FromCore(model_.BlockText());
}

void StringGrid::CopyBlock() const {
    QGuiApplication::clipboard()->setText(BlockText());
}

bool StringGrid::PasteBlock() {
    return model_.Paste(ToCore(QGuiApplication::clipboard()->text()));
}

bool StringGrid::UndoPaste() {
    return model_.UndoPaste();
}

// True even when a paste changes nothing, so the key is not passed on to the model as typing.
bool StringGrid::HandleClipboardKey(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy))
        CopyBlock();
    else if (event->matches(QKeySequence::Paste))
        PasteBlock();
    else
        return false;
    return true;
}

// The editor has a menu of its own; this one acts on the cells. A right click outside the
// marked block first makes the clicked cell current, as a left click would. (Mouse events come
// from the viewport, in its coordinates.)
void StringGrid::contextMenuEvent(QContextMenuEvent* event) {
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Mouse) {
        const QPoint cell = CellAt(event->pos());
        // The model decides whether this click takes the focus.
        if (model_.MenuPointerDown(cell.x(), cell.y()))
            setFocus(Qt::MouseFocusReason);
    } else if (const QRect current = CellRect(model_.Column(), model_.Row()); !current.isEmpty()) {
        // Opened from the keyboard, the menu appears over the current cell; if that is scrolled
        // out of view, the event's own position stands.
        at = viewport()->mapToGlobal(current.center());
    }
    // The edit ends before the menu is built, so its items act on finished cells and their enabled
    // state is worked out after the editor has closed.
    model_.CloseEditor();
    QMenu menu(this);
    menu.setObjectName("GridMenu");
    auto add = [&](const QString& text, QKeySequence::StandardKey key, auto action, bool on) {
        QAction* item = menu.addAction(text, this, action);
        item->setShortcut(key);
        item->setEnabled(on);
    };
    add(
        Translated(controls::GridMenuCopy), QKeySequence::Copy, [this] { CopyBlock(); }, true);
    add(
        Translated(controls::GridMenuPaste), QKeySequence::Paste, [this] { PasteBlock(); },
        !QGuiApplication::clipboard()->text().isEmpty());
    add(
        Translated(controls::GridMenuUndoPaste), QKeySequence::Undo, [this] { UndoPaste(); },
        CanUndoPaste());
    menu.addSeparator();
    add(
        Translated(controls::GridMenuSelectAll), QKeySequence::SelectAll, [this] { MarkAll(); },
        true);
    // exec returns only once the menu has closed, so a menu on the stack lives long enough for its
    // actions.
    menu.exec(at);
}
