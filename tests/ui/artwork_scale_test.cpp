// On a screen scaled to 150 %, 200 % or 300 % the program's pictures are drawn at the screen's device
// pixels rather than scaled up from their 100 % bitmaps: the tool button glyphs in both looks, the
// window icon and the splash window's logo. At 100 % the glyphs keep their crisp one-pixel lines.
#include "ui/main/Artwork.h"
#include "tests/support/MainWindowFixture.h"

#include <QImage>
#include <QPixmap>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <cmath>

namespace larkspur {
namespace {

QImage ImageOf(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

// What a bitmap drawn at 100 % looks like at 200 % when each of its pixels is simply doubled.
QImage Doubled(const QImage& small)
{
    return small.scaled(small.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool HasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                return true;
    return false;
}

// Pixels that are neither empty nor solid: the smoothed edges of a drawing made at its size.
bool HasPartlyCoveredPixels(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const int alpha = qAlpha(image.pixel(x, y)); alpha != 0 && alpha != 255)
                return true;
    return false;
}

// Whether every solid pixel of `picture` stands in `canvas` with its top-left corner at some place.
bool Shows(const QImage& canvas, const QImage& picture)
{
    for (int top = 0; top + picture.height() <= canvas.height(); ++top) {
        for (int left = 0; left + picture.width() <= canvas.width(); ++left) {
            bool all = true;
            for (int y = 0; all && y < picture.height(); ++y)
                for (int x = 0; all && x < picture.width(); ++x) {
                    const QRgb ink = picture.pixel(x, y);
                    all = qAlpha(ink) != 255 || (canvas.pixel(left + x, top + y) & 0xffffff) == (ink & 0xffffff);
                }
            if (all)
                return true;
        }
    }
    return false;
}

constexpr ToolGlyph kGlyphs[] = {ToolGlyph::New,  ToolGlyph::Open, ToolGlyph::Save,
                                 ToolGlyph::Print, ToolGlyph::Read, ToolGlyph::Write,
                                 ToolGlyph::Cut,  ToolGlyph::Copy, ToolGlyph::Paste};
// The glyphs with a slant or a curve, where a drawing at 200 % has detail a doubled bitmap cannot.
constexpr ToolGlyph kCurvedGlyphs[] = {ToolGlyph::New, ToolGlyph::Open, ToolGlyph::Read, ToolGlyph::Write,
                                       ToolGlyph::Cut};

TEST(ArtworkAtScale, ToolGlyphsAreDrawnAtTheScreensDevicePixels)
{
    for (ToolGlyph glyph : kGlyphs) {
        const QIcon icon = ToolIcon(glyph);
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            SCOPED_TRACE(testing::Message() << "glyph " << int(glyph) << " mode " << int(mode));
            // At 100 %: 16 x 16 pixels of crisp lines, nothing half covered.
            const QImage plain = ImageOf(icon.pixmap(QSize(16, 16), 1.0, mode));
            EXPECT_EQ(plain.size(), QSize(16, 16));
            EXPECT_TRUE(HasInk(plain));
            EXPECT_FALSE(HasPartlyCoveredPixels(plain));
            for (qreal ratio : {1.5, 2.0, 3.0}) {
                SCOPED_TRACE(ratio);
                const QPixmap scaled = icon.pixmap(QSize(16, 16), ratio, mode);
                const QSize device(std::lround(16 * ratio), std::lround(16 * ratio));
                EXPECT_EQ(scaled.size(), device);
                EXPECT_DOUBLE_EQ(scaled.devicePixelRatio(), ratio);
                // The same drawing as one asked for at that many pixels.
                EXPECT_EQ(ImageOf(scaled), ImageOf(icon.pixmap(device, 1.0, mode)));
                EXPECT_TRUE(HasInk(ImageOf(scaled)));
            }
        }
    }
    for (ToolGlyph glyph : kCurvedGlyphs) {
        SCOPED_TRACE(int(glyph));
        const QIcon icon = ToolIcon(glyph);
        EXPECT_NE(ImageOf(icon.pixmap(QSize(16, 16), 2.0)), Doubled(ImageOf(icon.pixmap(QSize(16, 16), 1.0))));
    }
}

TEST(ArtworkAtScale, WindowIconAndLogoAreDrawnAtTheScreensDevicePixels)
{
    const QIcon icon = ProgramIcon();
    const QPixmap icon2x = icon.pixmap(QSize(16, 16), 2.0);
    EXPECT_EQ(icon2x.size(), QSize(32, 32));
    EXPECT_EQ(ImageOf(icon2x), ImageOf(icon.pixmap(QSize(32, 32), 1.0)));
    EXPECT_NE(ImageOf(icon2x), Doubled(ImageOf(icon.pixmap(QSize(16, 16), 1.0))));
    // The window manager is offered the icon in sizes up to 256 pixels.
    const QList<QSize> offered = icon.availableSizes();
    EXPECT_TRUE(offered.contains(QSize(16, 16)));
    EXPECT_TRUE(offered.contains(QSize(256, 256)));
    EXPECT_EQ(icon.pixmap(QSize(256, 256)).size(), QSize(256, 256));

    const QPixmap logo = LogoPixmap(1.0);
    const QPixmap logo2x = LogoPixmap(2.0);
    EXPECT_EQ(logo.size(), QSize(175, 35));
    EXPECT_EQ(logo2x.size(), QSize(350, 70));
    EXPECT_DOUBLE_EQ(logo2x.devicePixelRatio(), 2.0);
    EXPECT_EQ(logo2x.deviceIndependentSize(), QSizeF(175, 35));
    EXPECT_NE(ImageOf(logo2x), Doubled(ImageOf(logo)));
}

class ToolButtonsAtScale : public test::MainWindowFixture {};

TEST_F(ToolButtonsAtScale, EachButtonShowsItsGlyphDrawnAtTheRatioItIsPaintedAt)
{
    // Each button painted by the style as on a screen at 200 % (a surface of two device pixels to a
    // pixel): the glyph drawn at 32 x 32 pixels shows in it, in the look of the button's state; a
    // doubled 16 x 16 glyph does not (where it has curves).
    const struct {
        int button;  // SpeedButtonN
        ToolGlyph glyph;
    } buttons[] = {{7, ToolGlyph::New},  {6, ToolGlyph::Open}, {8, ToolGlyph::Save},
                   {9, ToolGlyph::Print}, {4, ToolGlyph::Read}, {5, ToolGlyph::Write},
                   {2, ToolGlyph::Cut},  {1, ToolGlyph::Copy}, {3, ToolGlyph::Paste}};
    Window().show();
    for (const auto& b : buttons) {
        QToolButton& button = *ToolButton(b.button);
        SCOPED_TRACE(button.objectName().toStdString());
        QPixmap canvas(button.size() * 2);
        canvas.setDevicePixelRatio(2.0);
        canvas.fill(Qt::white);
        {
            // As the button paints itself (its own paint event would draw at its screen's ratio, 1 here).
            QStyleOptionToolButton option;
            option.initFrom(&button);
            option.icon = button.icon();
            option.iconSize = button.iconSize();
            option.toolButtonStyle = Qt::ToolButtonIconOnly;
            option.subControls = QStyle::SC_ToolButton;
            option.state |= QStyle::State_AutoRaise;
            QPainter painter(&canvas);
            button.style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, &button);
        }
        const QIcon::Mode mode = button.isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QImage glyph2x = ImageOf(ToolIcon(b.glyph).pixmap(QSize(16, 16), 2.0, mode));
        EXPECT_TRUE(Shows(ImageOf(canvas), glyph2x));
        if (std::find(std::begin(kCurvedGlyphs), std::end(kCurvedGlyphs), b.glyph) != std::end(kCurvedGlyphs)) {
            const QImage doubled = Doubled(ImageOf(ToolIcon(b.glyph).pixmap(QSize(16, 16), 1.0, mode)));
            EXPECT_FALSE(Shows(ImageOf(canvas), doubled));
        }
    }
}

}  // namespace
}  // namespace larkspur
