// Every text box of a fixed width shows its whole capacity: the widest text it can hold (its
// capacity in the widest character its rules take, "WWWWWWW" in the memory name) fits inside its
// frame and margins without scrolling, in the box's own font, for the European markets whose
// accented letters widen the choice.
#include "link/text/DocumentText.h"
#include "model/document/Document.h"
#include "model/channeleditor/EditorKeyFilters.h"
#include "model/menu/MenuKeyFilters.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/memory/ChannelEditor.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <functional>
#include <string>

namespace larkspur {
namespace {

constexpr const char* kEuropeanType = "620";

// The width a line edit draws its text in, as QLineEdit lays it out: the contents of its frame less
// its text margins and the two pixels it keeps clear on each side.
int TextRoom(const QLineEdit& box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.contentsRect();
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    constexpr int kHorizontalMargin = 2;
    return contents.marginsRemoved(box.textMargins()).width() - 2 * kHorizontalMargin;
}

// The width QLineEdit needs to show `text` without scrolling: the text, the bearings that reach
// out of it and the cursor after it.
int TextNeed(const QLineEdit& box, const QString& text)
{
    const QFontMetrics metrics(box.font());
    const int cursor = box.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &box);
    return metrics.horizontalAdvance(text) + std::max(0, -metrics.minLeftBearing()) +
           std::max(0, -metrics.minRightBearing()) + cursor;
}

// The widest character a box's rules take, in the box's font: every code a filter accepts as text,
// as the character it takes it as, shown in the market's encoding.
QChar WidestCharacter(const QLineEdit& box, const std::function<KeyVerdict(int)>& filter, const std::string& market)
{
    const QFontMetrics metrics(box.font());
    QChar widest;
    for (int code = 32; code < 256; ++code) {
        const KeyVerdict verdict = filter(code);
        if (!InsertableCharacter(verdict))
            continue;
        const QString shown = DecodeKeepingBytes(std::string(1, char(verdict.character)), market);
        if (shown.size() == 1 && (widest.isNull() || metrics.horizontalAdvance(shown.front()) > metrics.horizontalAdvance(widest)))
            widest = shown.front();
    }
    return widest;
}

class TextBoxCapacityTest : public test::MainWindowFixture {};

TEST_F(TextBoxCapacityTest, EveryFixedBoxShowsItsWidestText)
{
    Prepare([](Document& d) { d.SetRadioType(kEuropeanType); });
    const std::string market = Doc().Market();
    MenuPage& page = *Window().menuPage();
    ChannelEditor& editor = *Window().channelEditor();
    const auto editorBox = [&editor](const char* name) { return editor.findChild<QLineEdit*>(QLatin1String(name)); };
    const auto digits = [](int code) { return code >= '0' && code <= '9' ? KeyVerdict::Accept(code) : KeyVerdict::Discard(code); };
    const struct {
        const char* what;
        QLineEdit* box;
        std::function<KeyVerdict(int)> filter;
        QChar expected;  // the character the measure is expected to choose
    } boxes[] = {
        {"channel number", editorBox("Edit5"), NumberBoxKey, QLatin1Char('0')},
        {"receive frequency", editorBox("Edit1"), FrequencyBoxKey, QLatin1Char('0')},
        {"transmit frequency", editorBox("Edit3"), FrequencyBoxKey, QLatin1Char('0')},
        {"offset", editorBox("Edit2"), OffsetBoxKey, QLatin1Char('0')},
        {"memory name", editorBox("Edit4"), [&market](int code) { return NameBoxKey(code, market); }, QLatin1Char('W')},
        {"DTMF name", page.dtmfNameEdit(), [&market](int code) { return FilterDtmfNameKey(code, market); },
         QLatin1Char('W')},
        {"DTMF code", page.dtmfCodeEdit(), FilterDtmfCodeKey, QLatin1Char('D')},
        {"call sign", page.callSignEdit(), FilterCallSignKey, QLatin1Char('W')},
        {"ID code", page.idCodeEdit(), digits, QLatin1Char('0')},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.what);
        ASSERT_NE(b.box, nullptr);
        const QChar widest = WidestCharacter(*b.box, b.filter, market);
        // Digits share one width; the measure takes the first of the widest.
        const QFontMetrics metrics(b.box->font());
        EXPECT_EQ(metrics.horizontalAdvance(widest), metrics.horizontalAdvance(b.expected)) << int(widest.unicode());
        const QString full(b.box->maxLength(), widest);
        EXPECT_LE(TextNeed(*b.box, full), TextRoom(*b.box))
            << full.toStdString() << " in " << b.box->width() << " pixels";
    }
}

}  // namespace
}  // namespace larkspur
