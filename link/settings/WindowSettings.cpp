/*
 * Stores the window rectangle, the maximised flag, the file dialog size and the extra grid columns
 * as comma-separated text under "Window/". Loading checks the count, range and sign of the numbers
 * and returns nothing when a check fails.
 */
#include "link/settings/WindowSettings.h"

#include "link/settings/Settings.h"

#include <QStringList>
#include <vector>

namespace larkspur {
namespace {

const QString kGeometry = QStringLiteral("Window/MainGeometry");  // "x,y,width,height"
const QString kMaximised = QStringLiteral("Window/MainMaximized");  // "1" or "0"
const QString kFileDialogSize = QStringLiteral("Window/FileDialogSize");  // "width,height"
const QString kGridColumns = QStringLiteral("Window/GridColumns");  // "Shift,Tone,TransmitsOn"

// Larger than any desktop; a hand-edited value beyond it is not taken.
constexpr int kLargest = 100000;

// `count` whole numbers separated by commas, each within the largest desktop; nothing otherwise.
std::optional<std::vector<int>> ReadNumbers(const QString& name, int count)
{
    // A missing value splits into one empty part. It therefore fails any count above 1, and with a
    // count of 1 it fails toInt.
    const QStringList parts = ReadSetting(name).split(QLatin1Char(','));
    if (parts.size() != count)
        return std::nullopt;
    std::vector<int> values;
    for (const QString& part : parts) {
        bool ok = false;
        // Spaces around each number are allowed. Text that is not a number, or a value beyond
        // ±kLargest, rejects the whole setting.
        const int value = part.trimmed().toInt(&ok);
        if (!ok || value < -kLargest || value > kLargest)
            return std::nullopt;
        values.push_back(value);
    }
    return values;
}

}  // namespace

std::optional<WindowPlace> LoadMainWindowPlace()
{
    const auto values = ReadNumbers(kGeometry, 4);
    // Width and height must be positive. x and y may be negative, down to -kLargest, so a window
    // to the left of the main screen is kept.
    if (!values || (*values)[2] <= 0 || (*values)[3] <= 0)
        return std::nullopt;
    const std::vector<int>& v = *values;
    // The maximised flag is read only when the geometry is valid. Only "1" counts as maximised.
    return WindowPlace{QRect(v[0], v[1], v[2], v[3]), ReadSetting(kMaximised) == QStringLiteral("1")};
}

void SaveMainWindowPlace(const WindowPlace& place)
{
    const QRect& r = place.normal;
    // Written as for example "10,20,800,600", the order ReadNumbers reads back.
    WriteSetting(kGeometry, QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
    WriteSetting(kMaximised, place.maximised ? QStringLiteral("1") : QStringLiteral("0"));
}

std::optional<QSize> LoadFileDialogSize()
{
    const auto values = ReadNumbers(kFileDialogSize, 2);
    // Both dimensions must be positive, or the stored size is ignored.
    if (!values || (*values)[0] <= 0 || (*values)[1] <= 0)
        return std::nullopt;
    return QSize((*values)[0], (*values)[1]);
}

void SaveFileDialogSize(const QSize& size)
{
    WriteSetting(kFileDialogSize, QStringLiteral("%1,%2").arg(size.width()).arg(size.height()));
}

std::vector<ExtraColumn> LoadGridColumns()
{
    // Empty parts are dropped, so an empty value or ",," gives no names.
    const QStringList names = ReadSetting(kGridColumns).split(QLatin1Char(','), Qt::SkipEmptyParts);
    std::vector<ExtraColumn> columns;
    // The loop runs over kExtraColumns, not over the stored names. So the result follows
    // kExtraColumns' order, and a name stored twice still adds its column once.
    for (const ExtraColumn column : kExtraColumns) {
        const std::string_view key = ExtraColumnKey(column);
        if (names.contains(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())).trimmed()))
            columns.push_back(column);
    }
    return columns;
}

void SaveGridColumns(const std::vector<ExtraColumn>& columns)
{
    QStringList names;
    for (const ExtraColumn column : columns) {
        const std::string_view key = ExtraColumnKey(column);
        names << QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
    }
    // An empty selection is stored as empty text, which loads back as no columns.
    WriteSetting(kGridColumns, names.join(QLatin1Char(',')));
}

}  // namespace larkspur
