#include "ui/main/Artwork.h"

#include "ui/common/PaintedIcon.h"
#include "ui/common/ProgramFonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace larkspur {
namespace {

constexpr int kGlyphSize = 16;

// Draws one glyph on a 16 x 16 grid with `ink` for lines and `fill` for faces.
void DrawGlyph(QPainter& p, ToolGlyph glyph, const QColor& ink, const QColor& fill)
{
    p.setPen(QPen(ink, 1));
    p.setBrush(fill);
    switch (glyph) {
    case ToolGlyph::New: {
        const QPolygonF page{{3, 1}, {10, 1}, {13, 4}, {13, 15}, {3, 15}};
        p.drawPolygon(page);
        p.drawPolyline(QPolygonF{{10, 1}, {10, 4}, {13, 4}});
        break;
    }
    case ToolGlyph::Open:
        p.drawRect(QRectF(1, 4, 12, 10));
        p.drawPolygon(QPolygonF{{1, 14}, {4, 8}, {15, 8}, {13, 14}});
        p.drawLine(QPointF(1, 4), QPointF(3, 2));
        p.drawLine(QPointF(3, 2), QPointF(6, 2));
        p.drawLine(QPointF(6, 2), QPointF(7, 4));
        break;
    case ToolGlyph::Save:
        p.drawRect(QRectF(1, 1, 14, 14));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(4, 1, 8, 5));
        p.drawRect(QRectF(3, 9, 10, 6));
        p.drawLine(QPointF(10, 2), QPointF(10, 5));
        break;
    case ToolGlyph::Print:
        p.drawRect(QRectF(4, 1, 8, 5));
        p.drawRect(QRectF(1, 6, 14, 6));
        p.drawRect(QRectF(4, 10, 8, 5));
        p.drawPoint(QPointF(13, 8));
        break;
    case ToolGlyph::Read:
    case ToolGlyph::Write: {
        // A radio with its antenna; the arrow shows which way the data goes.
        p.drawRect(QRectF(1, 7, 9, 8));
        p.drawLine(QPointF(8, 7), QPointF(8, 2));
        p.drawEllipse(QPointF(4, 11), 1.5, 1.5);
        const bool toRadio = glyph == ToolGlyph::Write;
        const qreal tip = toRadio ? 11.5 : 15.5;
        const qreal dir = toRadio ? -1 : 1;
        p.setBrush(ink);
        p.drawLine(QPointF(toRadio ? 15 : 11, 10), QPointF(tip, 10));
        p.drawPolygon(QPolygonF{{tip, 10}, {tip - 3 * dir, 7}, {tip - 3 * dir, 13}});
        break;
    }
    case ToolGlyph::Cut:
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(4, 1), QPointF(10, 10));
        p.drawLine(QPointF(12, 1), QPointF(6, 10));
        p.drawEllipse(QPointF(4.5, 12.5), 2.5, 2.5);
        p.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
        break;
    case ToolGlyph::Copy:
        p.drawRect(QRectF(1, 1, 8, 10));
        p.drawRect(QRectF(6, 5, 8, 10));
        p.drawLine(QPointF(8, 8), QPointF(12, 8));
        p.drawLine(QPointF(8, 11), QPointF(12, 11));
        break;
    case ToolGlyph::Paste:
        p.drawRect(QRectF(1, 2, 10, 13));
        p.drawRect(QRectF(4, 1, 4, 3));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 7, 8, 8));
        break;
    }
}

// Draws the glyph in `mode` filling `box`. At 16 x 16 device pixels it keeps the classic crisp look of
// one-pixel lines; larger (a screen scaled to 200 %, or a larger icon) it is drawn at that size with
// smooth slants and curves, shifted half a grid square so that straight lines fall on whole pixels.
void DrawToolGlyph(QPainter& p, ToolGlyph glyph, const QRect& box, QIcon::Mode mode)
{
    const qreal scale = qMin(box.width(), box.height()) / qreal(kGlyphSize);
    // The painter may stand for a screen of more device pixels already (an icon painted straight
    // onto a window at 200 %).
    const qreal devicePixels = scale * p.deviceTransform().m11();
    p.translate(box.topLeft());
    p.scale(scale, scale);
    if (devicePixels == 1.0) {
        p.setRenderHint(QPainter::Antialiasing, false);
    } else {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.translate(0.5, 0.5);
    }
    if (mode != QIcon::Disabled) {
        DrawGlyph(p, glyph, QColor(0x20, 0x20, 0x60), QColor(0xf4, 0xe9, 0x9b));
    } else {
        // The classic embossed look: a white shadow one pixel down-right under grey lines.
        p.translate(1, 1);
        DrawGlyph(p, glyph, Qt::white, Qt::transparent);
        p.translate(-1, -1);
        DrawGlyph(p, glyph, QColor(0x80, 0x80, 0x80), Qt::transparent);
    }
}

void DrawBlossomSpike(QPainter& p, const QRectF& box)
{
    // A stem with five blue-violet blossoms getting smaller towards the top.
    const qreal cx = box.center().x();
    p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), box.width() / 16));
    p.drawLine(QPointF(cx, box.bottom()), QPointF(cx, box.top() + box.height() * 0.08));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const qreal r = box.width() * (0.22 - 0.03 * i);
        const qreal y = box.bottom() - box.height() * (0.22 + 0.16 * i);
        const qreal x = cx + ((i % 2) ? -1 : 1) * box.width() * 0.1;
        p.setBrush(QColor(0x3f + 12 * i, 0x51, 0xb5));
        p.drawEllipse(QPointF(x, y), r, r);
        p.setBrush(QColor(0xff, 0xf1, 0x76));
        p.drawEllipse(QPointF(x, y), r / 3, r / 3);
    }
}

// The program icon filling `box`.
void DrawProgramIcon(QPainter& p, const QRectF& box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    const QRectF all(QPointF(0, 0), box.size());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1a, 0x23, 0x7e));
    p.drawRoundedRect(all.adjusted(0.5, 0.5, -0.5, -0.5), all.width() / 6, all.width() / 6);
    // Radio waves on the right, the blossom spike on the left.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x90, 0xca, 0xf9), qMax<qreal>(1, all.width() / 20)));
    const QPointF source(all.width() * 0.55, all.height() * 0.5);
    for (int i = 1; i <= 2; ++i) {
        const qreal r = all.width() * 0.14 * i;
        p.drawArc(QRectF(source.x() - r, source.y() - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
    }
    DrawBlossomSpike(p,
                     QRectF(all.width() * 0.12, all.height() * 0.1, all.width() * 0.38, all.height() * 0.82));
    p.restore();
}

}  // namespace

QIcon ProgramIcon()
{
    return PaintedIcon([](QPainter& p, const QRect& box, QIcon::Mode) { DrawProgramIcon(p, box); },
                       {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128),
                        QSize(256, 256)});
}

QPixmap LogoPixmap(qreal ratio)
{
    // Drawn in the logo's own 175 x 35 units on a pixmap of that many device pixels times the ratio.
    QPixmap pixmap(QSize(175, 35) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::black);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    DrawProgramIcon(p, QRectF(2, 1, 33, 33));
    QFont font = SerifFont(26);
    font.setBold(true);
    // The largest size at which the name fits beside the icon, whatever face stands in.
    const QRect textBox(40, 0, 133, 35);
    for (int size = 26; size > 8; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(QStringLiteral("LARKSPUR")) <= textBox.width())
            break;
    }
    p.setFont(font);
    p.setPen(QColor(0x90, 0xca, 0xf9));
    p.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("LARKSPUR"));
    return pixmap;
}

QIcon ToolIcon(ToolGlyph glyph)
{
    return PaintedIcon(
        [glyph](QPainter& p, const QRect& box, QIcon::Mode mode) { DrawToolGlyph(p, glyph, box, mode); },
        {QSize(kGlyphSize, kGlyphSize)});
}

}  // namespace larkspur
