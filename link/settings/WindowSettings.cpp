#include "link/settings/WindowSettings.h"

#include "link/settings/Settings.h"

#include <QStringList>

namespace larkspur {
namespace {

const QString kGeometry = QStringLiteral("Window/MainGeometry");  // "x,y,width,height"
const QString kMaximised = QStringLiteral("Window/MainMaximized");  // "1" or "0"

// Larger than any desktop; a hand-edited value beyond it is not taken.
constexpr int kLargest = 100000;

}  // namespace

std::optional<WindowPlace> LoadMainWindowPlace()
{
    const QStringList parts = ReadSetting(kGeometry).split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || values[i] < -kLargest || values[i] > kLargest)
            return std::nullopt;
    }
    if (values[2] <= 0 || values[3] <= 0)
        return std::nullopt;
    return WindowPlace{QRect(values[0], values[1], values[2], values[3]),
                       ReadSetting(kMaximised) == QStringLiteral("1")};
}

void SaveMainWindowPlace(const WindowPlace& place)
{
    const QRect& r = place.normal;
    WriteSetting(kGeometry, QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
    WriteSetting(kMaximised, place.maximised ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace larkspur
