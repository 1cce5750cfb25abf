// The per-user settings: defaults written back, the region choice on a first run, names and numbers
// of ports and speeds.
#include "link/settings/Settings.h"
#include "tests/support/TempSettings.h"

#include <QDir>
#include <gtest/gtest.h>

namespace larkspur {
namespace {

using test::TempSettings;

TEST(SettingsNames, PortNamesAndNumbersRoundTrip)
{
    for (int port = 1; port <= kComPortCount; ++port)
        EXPECT_EQ(CommPortNumber(ComDeviceName(port)), port) << port;
    EXPECT_EQ(ComDeviceName(9), "COM9");
    EXPECT_EQ(ComDeviceName(10), "\\\\.\\COM10");
    EXPECT_EQ(ComDeviceName(20), "\\\\.\\COM20");
    EXPECT_EQ(ComShownName(12), "COM12");
    // Names the program never writes count as port 1.
    for (const char* odd : {"", "COM0", "COM21", "COM10", "\\\\.\\COM9", "com2", "/dev/ttyUSB0"})
        EXPECT_EQ(CommPortNumber(QString::fromLatin1(odd)), 1) << odd;
}

// Exact stored names map to speeds 1 to 4. Anything else, including bare digits and rates not in
// the list, maps to 1, the 9600 bit/s entry.
TEST(SettingsNames, SpeedNamesAndNumbers)
{
    const struct {
        const char* name;
        int number;
    } cases[] = {
        {"9600bps", 1}, {"19200bps", 2},  {"38400bps", 3}, {"57600bps", 4},
        {"", 1},        {"115200bps", 1}, {"57600", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommSpeedNumber(QString::fromLatin1(c.name)), c.number) << c.name;
    for (int speed = 1; speed <= kSpeedCount; ++speed)
        EXPECT_EQ(CommSpeedNumber(SpeedName(speed)), speed);
}

// With an empty store, LoadSettings asks for the region exactly once and writes every value back.
// It stores the current directory as the folder and COM1 at 9600 bit/s, and Europe with true gives
// type E20 with 1200M stored as "1".
TEST(SettingsLoad, FirstRunWritesDefaultsAndTheRegionChoice)
{
    TempSettings store;
    int asked = 0;
    const UserSettings loaded = LoadSettings([&] {
        ++asked;
        return RegionChoice{Region::Europe, true};
    });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(loaded.folder, QDir::currentPath());
    EXPECT_EQ(loaded.portName, "COM1");
    EXPECT_EQ(loaded.speedName, "9600bps");
    EXPECT_EQ(loaded.radioType, "E20");
    EXPECT_TRUE(loaded.unit1200);
    EXPECT_EQ(TempSettings::Stored("Path"), QDir::currentPath());
    EXPECT_EQ(TempSettings::Stored("CommPort"), "COM1");
    EXPECT_EQ(TempSettings::Stored("CommSpeed"), "9600bps");
    EXPECT_EQ(TempSettings::Stored("Type"), "E20");
    EXPECT_EQ(TempSettings::Stored("1200M"), "1");
}

// The callback fails the test if it is called, because Type and 1200M are both stored.
TEST(SettingsLoad, StoredValuesAreUsedWithoutAsking)
{
    TempSettings store;
    TempSettings::Store("Path", "/srv/radio/");
    TempSettings::Store("CommPort", "\\\\.\\COM12");
    TempSettings::Store("CommSpeed", "38400bps");
    TempSettings::Store("Type", "682");
    TempSettings::Store("1200M", "0");
    const UserSettings loaded = LoadSettings([]() -> RegionChoice {
        ADD_FAILURE() << "region window shown although both values are stored";
        return {};
    });
    EXPECT_EQ(loaded.folder, "/srv/radio/");
    EXPECT_EQ(CommPortNumber(loaded.portName), 12);
    EXPECT_EQ(CommSpeedNumber(loaded.speedName), 3);
    EXPECT_EQ(loaded.radioType, "682");
    EXPECT_FALSE(loaded.unit1200);
}

// Type and 1200M are treated as a pair. With only one of them stored, the region is asked for and
// both are replaced, so the stored 682 or 1 does not survive; Spain with false gives E10 and "0".
TEST(SettingsLoad, OneMissingRegionValueReplacesBoth)
{
    for (const char* present : {"Type", "1200M"}) {
        TempSettings store;
        TempSettings::Store(present, present == QStringLiteral("Type") ? "682" : "1");
        const UserSettings loaded = LoadSettings([] { return RegionChoice{Region::Spain, false}; });
        EXPECT_EQ(loaded.radioType, "E10") << present;
        EXPECT_EQ(TempSettings::Stored("Type"), "E10") << present;
        EXPECT_EQ(TempSettings::Stored("1200M"), "0") << present;
    }
}

// Both region values are stored, so the Japan choice is never used. The type is cut to its first
// four characters, and a stored "10" still reads as true.
TEST(SettingsLoad, OverlongStoredValuesAreCut)
{
    TempSettings store;
    TempSettings::Store("Type", "600XYZ");
    TempSettings::Store("1200M", "10");
    const UserSettings loaded = LoadSettings([] { return RegionChoice{Region::Japan, false}; });
    EXPECT_EQ(loaded.radioType, "600X");
    EXPECT_TRUE(loaded.unit1200);
}

// RememberFolder stores and returns the folder of a file path, keeping its trailing slash. A file
// at the root gives "/", and a bare file name gives an empty folder.
TEST(SettingsFolder, RememberFolderKeepsTheClosingSeparator)
{
    TempSettings store;
    EXPECT_EQ(RememberFolder("/home/ann/my radio/club.lkp"), "/home/ann/my radio/");
    EXPECT_EQ(TempSettings::Stored("Path"), "/home/ann/my radio/");
    EXPECT_EQ(FolderOf("/club.lkp"), "/");
    EXPECT_EQ(FolderOf("club.lkp"), "");
}

// Each save call writes its own key at once, with no separate save step. The unit flag is stored
// as "1" or "0", and a later save overwrites the earlier one.
TEST(SettingsSave, EachValueIsWrittenAtOnce)
{
    TempSettings store;
    SavePortSetting(ComDeviceName(12));
    SaveSpeedSetting(SpeedName(4));
    SaveTypeSetting("6A0");
    SaveUnitSetting(true);
    EXPECT_EQ(TempSettings::Stored("CommPort"), "\\\\.\\COM12");
    EXPECT_EQ(TempSettings::Stored("CommSpeed"), "57600bps");
    EXPECT_EQ(TempSettings::Stored("Type"), "6A0");
    EXPECT_EQ(TempSettings::Stored("1200M"), "1");
    SaveUnitSetting(false);
    EXPECT_EQ(TempSettings::Stored("1200M"), "0");
}

}  // namespace
}  // namespace larkspur
