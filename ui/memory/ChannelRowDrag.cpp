#include "ui/memory/ChannelRowDrag.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>

namespace larkspur {

ChannelRowDrag::ChannelRowDrag(QTableView& grid, QObject* parent)
    : QObject(parent), grid_(grid), viewport_(grid.viewport())
{
    viewport_->installEventFilter(this);
}

ChannelRowDrag::~ChannelRowDrag() = default;

bool ChannelRowDrag::eventFilter(QObject* watched, QEvent* event)
{
    // Compared, not asked: the grid may be on its way out when its viewport's last events come.
    if (watched != viewport_ || replaying_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: return pressed(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove: return moved(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease: return released(watched, *static_cast<QMouseEvent*>(event));
    default: return QObject::eventFilter(watched, event);
    }
}

bool ChannelRowDrag::pressed(QMouseEvent& event)
{
    reset();
    if (event.button() != Qt::LeftButton || event.modifiers() != Qt::NoModifier)
        return false;
    const int row = grid_.rowAt(event.position().toPoint().y());
    // A press beside the selection selects as usual (and a drag there extends the selection).
    if (row < 0 || !grid_.selectionModel()->isRowSelected(row))
        return false;
    from_ = row;
    pressedAt_ = event.position().toPoint();
    press_.reset(static_cast<QMouseEvent*>(event.clone()));
    return true;
}

bool ChannelRowDrag::moved(QMouseEvent& event)
{
    if (from_ < 0)
        return false;
    if (!(event.buttons() & Qt::LeftButton)) {
        reset();
        return false;
    }
    if (!dragging_ && (event.position().toPoint() - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
        dragging_ = true;
        grid_.viewport()->setCursor(Qt::DragMoveCursor);
    }
    // Past the top or the bottom edge the grid scrolls a row at each move, so that a drop reaches the
    // rows out of view.
    const int y = event.position().toPoint().y();
    QScrollBar* bar = grid_.verticalScrollBar();
    if (dragging_ && y < 0)
        bar->setValue(bar->value() - 1);
    else if (dragging_ && y >= grid_.viewport()->height())
        bar->setValue(bar->value() + 1);
    return true;
}

bool ChannelRowDrag::released(QObject* viewport, QMouseEvent& event)
{
    if (from_ < 0 || event.button() != Qt::LeftButton)
        return false;
    const int from = from_;
    const bool dragging = dragging_;
    const std::unique_ptr<QMouseEvent> press = std::move(press_);
    reset();
    if (!dragging) {
        // Only a click after all: the grid gets its press now, then the release.
        replaying_ = true;
        QCoreApplication::sendEvent(viewport, press.get());
        replaying_ = false;
        return false;
    }
    const int to = grid_.rowAt(event.position().toPoint().y());
    if (to >= 0 && to != from)
        emit rowsDropped(from, to);
    return true;
}

void ChannelRowDrag::reset()
{
    if (dragging_)
        grid_.viewport()->unsetCursor();
    from_ = -1;
    dragging_ = false;
    press_.reset();
}

}  // namespace larkspur
