#include "widgets/StringGrid.h"

#include "widgets/BlockText.h"
#include "widgets/DisplayText.h"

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
constexpr int kColumnPitch = StringGrid::kColumnWidth + StringGrid::kLineWidth;
constexpr int kRowPitch = StringGrid::kRowHeight + StringGrid::kLineWidth;
constexpr int kTextInset = 2;
// A cell shows a dozen characters; laying out all of a megabyte text for them would take seconds.
constexpr qsizetype kPaintedLength = 512;
} // namespace

StringGrid::StringGrid(int columns, int rows, QWidget* parent)
    : QAbstractScrollArea(parent), columns_(columns), rows_(rows),
      cells_(static_cast<std::size_t>(columns * rows)), editor_(new QLineEdit(this)) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Base);
    editor_->setFrame(false);
    editor_->setMaxLength(std::numeric_limits<int>::max()); // a cell holds any text
    editor_->hide();
    editor_->installEventFilter(this);
    editor_->setObjectName("InplaceEditor");
    connect(editor_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (IsEditing())
            StoreCell(column_, row_, text);
    });
    UpdateScrollRange();
}

QString StringGrid::Cell(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return {};
    return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

void StringGrid::SetCell(int column, int row, const QString& text) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return;
    StoreCell(column, row, text);
    if (IsEditing() && column == column_ && row == row_ && editor_->text() != text)
        editor_->setText(text);
}

void StringGrid::StoreCell(int column, int row, const QString& text) {
    cells_[static_cast<std::size_t>(row * columns_ + column)] = text;
    undo_.reset(); // the cells changed: the last paste can no longer be undone alone
    emit CellTextChanged(column, row);
    viewport()->update();
}

QString StringGrid::CellAccessibleName(int column, int row) const {
    return OnOneLine(QStringLiteral("%1, row %2").arg(Cell(column, 0), Cell(0, row)));
}

bool StringGrid::IsEditing() const {
    return !editor_->isHidden();
}

int StringGrid::VisibleRowCount() const {
    return std::max(1, (viewport()->height() - kRowPitch) / kRowPitch);
}

QRect StringGrid::CellRect(int column, int row) const {
    int y = 0;
    if (row > 0) {
        if (row < topRow_)
            return {};
        y = kRowPitch * (1 + row - topRow_);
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
    const int row = line == 0 ? 0 : topRow_ + line - 1;
    if (column >= columns_ || row >= rows_)
        return {-1, -1};
    return {column, row};
}

QRect StringGrid::SelectedBlock() const {
    if (allMarked_)
        return QRect(0, 0, columns_, rows_);
    return QRect(QPoint(std::min(column_, anchorColumn_), std::min(row_, anchorRow_)),
                 QPoint(std::max(column_, anchorColumn_), std::max(row_, anchorRow_)));
}

void StringGrid::UpdateScrollRange() {
    const int scrollable = rows_ - 1;
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, scrollable - VisibleRowCount()));
    bar->setPageStep(VisibleRowCount());
    bar->setSingleStep(1);
}

void StringGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRange();
    PlaceEditor();
}

void StringGrid::scrollContentsBy(int, int) {
    topRow_ = 1 + verticalScrollBar()->value();
    PlaceEditor();
    viewport()->update();
}

void StringGrid::ScrollIntoView(int row) {
    if (row < 1)
        return;
    QScrollBar* bar = verticalScrollBar();
    if (row < topRow_)
        bar->setValue(row - 1);
    else if (row >= topRow_ + VisibleRowCount())
        bar->setValue(row - VisibleRowCount());
}

void StringGrid::SetCurrentCell(int column, int row) {
    MoveTo(column, row, false);
}

void StringGrid::MoveTo(int column, int row, bool extendBlock) {
    column = std::clamp(column, 1, columns_ - 1);
    row = std::clamp(row, 1, rows_ - 1);
    const bool moved = column != column_ || row != row_;
    const QRect blockBefore = SelectedBlock();
    allMarked_ = false;
    if (moved)
        HideEditor();
    column_ = column;
    row_ = row;
    if (!extendBlock) {
        anchorColumn_ = column;
        anchorRow_ = row;
    }
    ScrollIntoView(row);
    viewport()->update();
    if (moved)
        emit CurrentCellMoved();
    if (SelectedBlock() != blockBefore)
        emit SelectionChanged();
}

bool StringGrid::Navigate(QKeyEvent* event) {
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up:
        MoveTo(column_, row_ - 1, extend);
        return true;
    case Qt::Key_Down:
        MoveTo(column_, row_ + 1, extend);
        return true;
    case Qt::Key_Left:
        MoveTo(column_ - 1, row_, extend);
        return true;
    case Qt::Key_Right:
        MoveTo(column_ + 1, row_, extend);
        return true;
    case Qt::Key_PageUp:
        MoveTo(column_, row_ - VisibleRowCount(), extend);
        return true;
    case Qt::Key_PageDown:
        MoveTo(column_, row_ + VisibleRowCount(), extend);
        return true;
    case Qt::Key_Home:
        control ? MoveTo(column_, 1, extend) : MoveTo(1, row_, extend);
        return true;
    case Qt::Key_End:
        control ? MoveTo(column_, rows_ - 1, extend) : MoveTo(columns_ - 1, row_, extend);
        return true;
    default:
        return false;
    }
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    if (Navigate(event) || HandleClipboardKey(event))
        return;
    switch (event->key()) {
    case Qt::Key_F2:
        ShowEditor(EditStart::CaretAtEnd);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ShowEditor(EditStart::SelectAll);
        return;
    case Qt::Key_Backspace:
        ShowEditor(EditStart::Replace);
        return;
    case Qt::Key_Escape:
        return;
    default:
        break;
    }
    const QString typed = event->text();
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (!shortcut && !typed.isEmpty() && typed.at(0).isPrint()) {
        ShowEditor(EditStart::Replace, typed);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Escape:
            return true; // nothing: the text typed so far is already in the cell
        case Qt::Key_Return:
        case Qt::Key_Enter:
            HideEditor();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            Navigate(key);
            return true;
        default:
            break;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void StringGrid::ShowEditor(EditStart start, const QString& typed) {
    ScrollIntoView(row_);
    anchorColumn_ = column_;
    anchorRow_ = row_;
    allMarked_ = false;
    editor_->setText(start == EditStart::Replace ? typed : Cell(column_, row_));
    editor_->setAccessibleName(CellAccessibleName(column_, row_));
    editor_->show(); // from here on every change goes straight into the cell
    if (start == EditStart::Replace)
        StoreCell(column_, row_, typed);
    PlaceEditor();
    if (start == EditStart::SelectAll)
        editor_->selectAll();
    else
        editor_->end(false);
    editor_->setFocus(Qt::OtherFocusReason);
    viewport()->update();
}

void StringGrid::HideEditor() {
    if (!IsEditing())
        return;
    const bool hadFocus = editor_->hasFocus();
    editor_->hide();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    viewport()->update();
}

// The editor is the grid's own child, not the viewport's, so that screen readers find it in the
// table; a mask clips it to the viewport as a child of the viewport would be.
void StringGrid::PlaceEditor() {
    const QRect cell = CellRect(column_, row_);
    if (cell.isEmpty()) {
        editor_->setGeometry(-1000, -1000, kColumnWidth, kRowHeight);
        return;
    }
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
    if (cell.x() < 1 || cell.y() < 1)
        return; // fixed cells cannot be selected or edited
    if (cell.x() == column_ && cell.y() == row_ && !(event->modifiers() & Qt::ShiftModifier)) {
        if (!IsEditing()) {
            ShowEditor(EditStart::CaretAtEnd);
            editor_->setCursorPosition(editor_->cursorPositionAt(
                editor_->mapFrom(this, viewport()->mapToParent(event->position().toPoint()))));
        }
        return;
    }
    setFocus(Qt::MouseFocusReason);
    MoveTo(cell.x(), cell.y(), event->modifiers() & Qt::ShiftModifier);
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || IsEditing())
        return;
    const QPoint cell = CellAt(event->position().toPoint());
    if (cell.x() >= 1 && cell.y() >= 1)
        MoveTo(cell.x(), cell.y(), true);
}

void StringGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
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
    const int lastLine = std::min(rows_ - 1, topRow_ + VisibleRowCount() + 1);
    auto paintRow = [&](int row) {
        for (int column = 0; column < columns_; ++column) {
            const QRect rect = CellRect(column, row);
            if (rect.isEmpty())
                continue;
            const bool fixed = column == 0 || row == 0;
            const bool current = column == column_ && row == row_;
            const bool highlighted = !current && block.contains(column, row);
            painter.fillRect(rect, highlighted ? pal.highlight()
                                   : fixed     ? pal.button()
                                               : pal.base());
            painter.setPen(highlighted ? pal.highlightedText().color()
                           : fixed     ? pal.buttonText().color()
                                       : pal.text().color());
            painter.drawText(rect.adjusted(kTextInset, kTextInset, -kTextInset, 0),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                             OnOneLine(ShortenedAtClusters(Cell(column, row), kPaintedLength, 0)));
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
    paintRow(0);
    for (int row = topRow_; row <= lastLine; ++row)
        paintRow(row);
}

void StringGrid::MarkAll() {
    HideEditor();
    allMarked_ = true;
    emit SelectionChanged();
    viewport()->update();
}

QString StringGrid::BlockText() const {
    const QRect block = SelectedBlock();
    CellBlock lines;
    for (int row = block.top(); row <= block.bottom(); ++row) {
        QStringList line;
        for (int column = block.left(); column <= block.right(); ++column)
            line.append(Cell(column, row));
        lines.append(line);
    }
    return BlockToText(lines);
}

void StringGrid::CopyBlock() const {
    QGuiApplication::clipboard()->setText(BlockText());
}

bool StringGrid::PasteBlock() {
    const QString text = QGuiApplication::clipboard()->text();
    const CellBlock block = BlockFromText(text, rows_ - row_, columns_ - column_, DecimalMark());
    if (block.isEmpty())
        return false;
    HideEditor();
    PasteUndo undo{CurrentCell(), {}};
    qsizetype width = 1;
    for (qsizetype line = 0; line < block.size(); ++line) {
        QStringList before;
        for (qsizetype cell = 0; cell < block[line].size(); ++cell) {
            const int column = column_ + int(cell);
            const int row = row_ + int(line);
            before.append(Cell(column, row));
            StoreCell(column, row, block[line][cell]);
        }
        undo.before.append(before);
        width = std::max(width, block[line].size());
    }
    undo_ = std::move(undo);
    // The pasted block is marked, the current cell staying at its top left.
    const QRect blockBefore = SelectedBlock();
    allMarked_ = false;
    anchorColumn_ = column_ + int(width) - 1;
    anchorRow_ = row_ + int(block.size()) - 1;
    if (SelectedBlock() != blockBefore)
        emit SelectionChanged();
    return true;
}

bool StringGrid::UndoPaste() {
    if (!undo_)
        return false;
    const PasteUndo undo = *std::exchange(undo_, std::nullopt); // taken before restoring
    HideEditor();
    for (qsizetype line = 0; line < undo.before.size(); ++line)
        for (qsizetype cell = 0; cell < undo.before[line].size(); ++cell)
            StoreCell(undo.origin.x() + int(cell), undo.origin.y() + int(line),
                      undo.before[line][cell]);
    return true;
}

bool StringGrid::HandleClipboardKey(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy))
        CopyBlock();
    else if (event->matches(QKeySequence::Paste))
        PasteBlock();
    else if (event->matches(QKeySequence::Undo))
        UndoPaste();
    else if (event->matches(QKeySequence::SelectAll))
        MarkAll();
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
        if (cell.x() >= 1 && cell.y() >= 1 && !SelectedBlock().contains(cell)) {
            setFocus(Qt::MouseFocusReason);
            MoveTo(cell.x(), cell.y(), false);
        }
    } else if (const QRect current = CellRect(column_, row_); !current.isEmpty()) {
        at = viewport()->mapToGlobal(current.center());
    }
    HideEditor();
    QMenu menu(this);
    menu.setObjectName("GridMenu");
    auto add = [&](const QString& text, QKeySequence::StandardKey key, auto action, bool on) {
        QAction* item = menu.addAction(text, this, action);
        item->setShortcut(key);
        item->setEnabled(on);
    };
    add(
        tr("&Copy"), QKeySequence::Copy, [this] { CopyBlock(); }, true);
    add(
        tr("&Paste"), QKeySequence::Paste, [this] { PasteBlock(); },
        !QGuiApplication::clipboard()->text().isEmpty());
    add(
        tr("&Undo Paste"), QKeySequence::Undo, [this] { UndoPaste(); }, CanUndoPaste());
    menu.addSeparator();
    add(
        tr("Select &All"), QKeySequence::SelectAll, [this] { MarkAll(); }, true);
    menu.exec(at);
}
