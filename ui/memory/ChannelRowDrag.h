#pragma once
// Dragging selected rows of the channel grid with the mouse: a press on a selected row held and moved
// past the drag distance drags the selection, and the release over another row drops it there. A
// press that is not dragged is handed to the grid on release, so that a click still selects one row.
// Held past the grid's top or bottom edge, the drag scrolls the grid a row at each move.
// What a drop does to the channels is the edit commands' business (rowsDropped).
#include <QObject>
#include <QPoint>
#include <memory>

class QMouseEvent;
class QTableView;

namespace larkspur {

class ChannelRowDrag : public QObject {
    Q_OBJECT
public:
    // Watches `grid`'s viewport.
    explicit ChannelRowDrag(QTableView& grid, QObject* parent = nullptr);
    ~ChannelRowDrag() override;

signals:
    // The selection was dragged from the row of channel `from` and dropped on the row of `to`.
    void rowsDropped(int from, int to);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pressed(QMouseEvent& event);
    bool moved(QMouseEvent& event);
    bool released(QObject* viewport, QMouseEvent& event);
    void reset();

    QTableView& grid_;
    QObject* viewport_;
    int from_ = -1;  // the row pressed on, while a drag may start
    QPoint pressedAt_;
    bool dragging_ = false;
    bool replaying_ = false;
    std::unique_ptr<QMouseEvent> press_;  // held back until it turns out to be a click
};

}  // namespace larkspur
