#pragma once
// The program's windows are drawn at a designed size with each control at a designed place. In a
// window that may grow, a control keeps its designed distances to the edges it is anchored to: anchored
// left and right it widens with the window, anchored right only it moves with the right edge, and the
// same for top and bottom. Controls that are not added keep the places they were given.
#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>

namespace larkspur {

enum class Anchor { TopLeft, GrowRight, GrowDown, GrowBoth, FollowBottom, FollowBottomGrowRight };

class AnchoredLayout final : public QLayout {
public:
    // `designed`: the area's designed size; smaller, the controls stay as designed and are clipped.
    explicit AnchoredLayout(QWidget* area, const QSize& designed);
    ~AnchoredLayout() override;

    // `widget` at `designedPlace` (in the designed area), kept to its edges as `anchor` says.
    void add(QWidget* widget, const QRect& designedPlace, Anchor anchor);

    // Where `designedPlace` stands in an area of `size`.
    static QRect Place(const QRect& designedPlace, Anchor anchor, const QSize& designed, const QSize& size);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item;
        QRect designedPlace;
        Anchor anchor;
    };
    QSize designed_;
    QList<Entry> entries_;
};

}  // namespace larkspur
