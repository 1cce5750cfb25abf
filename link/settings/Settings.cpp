/*
 * Reads and writes single named values in the settings store, opening it anew for each value.
 * LoadSettings fills in a missing folder, port or speed with a default and writes that default
 * back. It asks for region and unit when either of those is missing. Each boolean flag has its own
 * rule for which stored text counts as on.
 */
#include "link/settings/Settings.h"

#include "link/settings/SettingsStore.h"
#include "model/radiotype/RadioType.h"

#include <QDir>

namespace larkspur {
namespace {

const QString kPath = QStringLiteral("Path");
const QString kCommPort = QStringLiteral("CommPort");
const QString kCommSpeed = QStringLiteral("CommSpeed");
const QString kType = QStringLiteral("Type");
const QString kUnit = QStringLiteral("1200M");
const QString kVerify = QStringLiteral("VerifyAfterWriting");
const QString kReadBackups = QStringLiteral("KeepReadBackups");
const QString kBackupBeforeWriting = QStringLiteral("BackUpBeforeWriting");

// Flags are stored as "1" or "0".
QString Flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// The radio type code keeps what the document keeps.
constexpr qsizetype kTypeCapacity = static_cast<qsizetype>(kRadioTypeCapacity);

// An empty or missing value is replaced by the fallback. The fallback is written at once, so the
// next start reads it back.
QString DefaultedSetting(const QString& name, const QString& fallback)
{
    QString value = ReadSetting(name);
    if (value.isEmpty()) {
        value = fallback;
        WriteSetting(name, value);
    }
    return value;
}

}  // namespace

QString ReadSetting(const QString& name) { return SettingsStore().value(name).toString(); }

void WriteSetting(const QString& name, const QString& value) { SettingsStore().setValue(name, value); }

UserSettings LoadSettings(const std::function<RegionChoice()>& askRegion)
{
    UserSettings settings;
    // On a first run the folder is the current working directory.
    settings.folder = DefaultedSetting(kPath, QDir::currentPath());
    settings.portName = DefaultedSetting(kCommPort, ComDeviceName(1));
    settings.speedName = DefaultedSetting(kCommSpeed, SpeedName(1));

    const QString type = ReadSetting(kType);
    const QString unit = ReadSetting(kUnit);
    // If either value is missing, both count as unset and askRegion is called. Both answers are
    // then written back.
    if (type.isEmpty() || unit.isEmpty()) {
        // Both are chosen again, even when only one of them was missing.
        const RegionChoice choice = askRegion();
        // The region decides the type code. The stored text is then the code for that region.
        settings.radioType = std::string(RegionTypeCode(choice.region));
        settings.unit1200 = choice.unit1200;
        SaveTypeSetting(settings.radioType);
        SaveUnitSetting(settings.unit1200);
    } else {
        // The program never writes longer values; a longer one keeps what fits the document.
        settings.radioType = type.left(kTypeCapacity).toStdString();
        // Any unit text that begins with '1' means the 1200 MHz unit is on. Anything else means it
        // is off.
        settings.unit1200 = unit.startsWith(QLatin1Char('1'));
    }
    return settings;
}

void SavePortSetting(const QString& portName) { WriteSetting(kCommPort, portName); }
void SaveSpeedSetting(const QString& speedName) { WriteSetting(kCommSpeed, speedName); }
void SaveTypeSetting(const std::string& radioType) { WriteSetting(kType, QString::fromStdString(radioType)); }
void SaveUnitSetting(bool unit1200)
{
    WriteSetting(kUnit, unit1200 ? QStringLiteral("1") : QStringLiteral("0"));
}

// Verification is on only for exactly "1", so a missing value means off.
bool LoadVerifySetting() { return ReadSetting(kVerify) == QStringLiteral("1"); }

void SaveVerifySetting(bool verify)
{
    WriteSetting(kVerify, verify ? QStringLiteral("1") : QStringLiteral("0"));
}

// Read backups are off only for exactly "0", so a missing value means on.
bool LoadReadBackupSetting() { return ReadSetting(kReadBackups) != QStringLiteral("0"); }
void SaveReadBackupSetting(bool keep) { WriteSetting(kReadBackups, Flag(keep)); }
// Backup before writing is on only for exactly "1".
bool LoadBackupBeforeWritingSetting() { return ReadSetting(kBackupBeforeWriting) == QStringLiteral("1"); }
void SaveBackupBeforeWritingSetting(bool backUp) { WriteSetting(kBackupBeforeWriting, Flag(backUp)); }

QString FolderOf(const QString& fileName)
{
    // Only '/' counts as a folder separator. A name without one, such as "club.lkp", gives an
    // empty folder.
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    // left(slash + 1) keeps the closing '/': "/a/b.lkp" gives "/a/".
    return slash < 0 ? QString() : fileName.left(slash + 1);
}

QString RememberFolder(const QString& fileName)
{
    const QString folder = FolderOf(fileName);
    // An empty folder is stored as empty too. The next LoadSettings then replaces it with the
    // current directory.
    WriteSetting(kPath, folder);
    return folder;
}

}  // namespace larkspur
