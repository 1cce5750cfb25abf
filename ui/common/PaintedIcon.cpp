#include "ui/common/PaintedIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace larkspur {
namespace {

class PaintedIconEngine final : public QIconEngine {
public:
    PaintedIconEngine(IconDrawing draw, QList<QSize> sizes) : draw_(std::move(draw)), sizes_(std::move(sizes)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        draw_(*painter, rect, mode);
        painter->restore();
    }
    // Asked for a pixmap at a ratio above 1, QIcon asks for it at the size in device pixels, so the
    // drawing is made at that size rather than scaled up from the small one.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        if (!size.isEmpty()) {
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        return pixmap;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }
    QIconEngine* clone() const override { return new PaintedIconEngine(draw_, sizes_); }
    QString key() const override { return QStringLiteral("larkspur-painted"); }

private:
    IconDrawing draw_;
    QList<QSize> sizes_;
};

}  // namespace

QIcon PaintedIcon(IconDrawing draw, const QList<QSize>& sizes)
{
    return QIcon(new PaintedIconEngine(std::move(draw), sizes));
}

}  // namespace larkspur
