#include "ui/common/AnchoredLayout.h"

#include <QWidget>
#include <QWidgetItem>

#include <algorithm>

namespace larkspur {

AnchoredLayout::AnchoredLayout(QWidget* area, const QSize& designed) : QLayout(area), designed_(designed)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

AnchoredLayout::~AnchoredLayout()
{
    for (const Entry& entry : entries_)
        delete entry.item;
}

void AnchoredLayout::add(QWidget* widget, const QRect& designedPlace, Anchor anchor)
{
    addChildWidget(widget);
    entries_.append(Entry{new QWidgetItem(widget), designedPlace, anchor});
    widget->setGeometry(designedPlace);
    invalidate();
}

QRect AnchoredLayout::Place(const QRect& designedPlace, Anchor anchor, const QSize& designed, const QSize& size)
{
    // Never smaller than designed: a smaller area clips instead of squeezing the controls.
    const int dx = std::max(0, size.width() - designed.width());
    const int dy = std::max(0, size.height() - designed.height());
    QRect place = designedPlace;
    switch (anchor) {
    case Anchor::TopLeft: break;
    case Anchor::GrowRight: place.setWidth(place.width() + dx); break;
    case Anchor::GrowDown: place.setHeight(place.height() + dy); break;
    case Anchor::GrowBoth: place.setSize(place.size() + QSize(dx, dy)); break;
    case Anchor::FollowBottom: place.translate(0, dy); break;
    case Anchor::FollowBottomGrowRight:
        place.translate(0, dy);
        place.setWidth(place.width() + dx);
        break;
    }
    return place;
}

void AnchoredLayout::addItem(QLayoutItem* item)
{
    // Items added without a place keep the whole area's designed rectangle, anchored top-left.
    entries_.append(Entry{item, QRect(QPoint(), designed_), Anchor::TopLeft});
}

int AnchoredLayout::count() const { return static_cast<int>(entries_.size()); }

QLayoutItem* AnchoredLayout::itemAt(int index) const
{
    return index >= 0 && index < entries_.size() ? entries_[index].item : nullptr;
}

QLayoutItem* AnchoredLayout::takeAt(int index)
{
    if (index < 0 || index >= entries_.size())
        return nullptr;
    return entries_.takeAt(index).item;
}

QSize AnchoredLayout::sizeHint() const { return designed_; }
// The window that holds the area sets its own smallest size; an area never asks for more than it gets
// at the designed size.
QSize AnchoredLayout::minimumSize() const { return QSize(0, 0); }

void AnchoredLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    for (const Entry& entry : entries_)
        entry.item->setGeometry(
            Place(entry.designedPlace, entry.anchor, designed_, rect.size()).translated(rect.topLeft()));
}

}  // namespace larkspur
