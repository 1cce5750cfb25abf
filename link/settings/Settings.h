#pragma once
// The per-user settings (folder of the file dialogs, serial port, port speed, radio type code,
// 1200 MHz unit, verification after writing) in the store of organisation "NORVELL", application "LARKSPUR". The store is opened
// for each access and closed right after it, so two running copies never hold it.
#include "link/serial/PortNames.h"
#include "model/radiotype/RadioType.h"

#include <QString>
#include <functional>
#include <string>

namespace larkspur {

// The ports and speeds are named in link/serial/PortNames.h: kComPortCount ports, stored as
// ComDeviceName and read back by CommPortNumber; kSpeedCount speeds, stored as SpeedName and read back
// by CommSpeedNumber.

// One value of the store; a missing value reads as the empty text.
QString ReadSetting(const QString& name);
void WriteSetting(const QString& name, const QString& value);

// What the region window chose on a first run.
struct RegionChoice {
    Region region = Region::Americas;
    bool unit1200 = false;
};

// The settings as the program starts with them.
struct UserSettings {
    QString folder;     // initial folder of the file dialogs
    QString portName;   // "COM1", "\\.\COM12" ...
    QString speedName;  // "9600bps" ...
    std::string radioType;
    bool unit1200 = false;
};

// Reads the store, writing back the defaults of missing values. When the radio type or the unit
// flag is missing, `askRegion` (the region window) chooses both and both are written.
UserSettings LoadSettings(const std::function<RegionChoice()>& askRegion);

void SavePortSetting(const QString& portName);
void SaveSpeedSetting(const QString& speedName);
void SaveTypeSetting(const std::string& radioType);
void SaveUnitSetting(bool unit1200);

// Whether a write is read back and compared ("Verify After Writing"); off unless the user turned it on.
bool LoadVerifySetting();
void SaveVerifySetting(bool verify);

// Whether every completed read is kept as a backup (the Radio Backups window's check box); on unless
// the user turned it off.
bool LoadReadBackupSetting();
void SaveReadBackupSetting(bool keep);
// Whether a write first reads the part it writes into a backup ("Back Up Before Writing"); off unless
// the user turned it on.
bool LoadBackupBeforeWritingSetting();
void SaveBackupBeforeWritingSetting(bool backUp);

// The folder part of a file name, with its closing separator ("/home/ann/radio/" for
// "/home/ann/radio/club.lkp"); empty when the name has no folder.
QString FolderOf(const QString& fileName);
// Stores the folder of `fileName` as the folder of the file dialogs and returns it.
QString RememberFolder(const QString& fileName);

}  // namespace larkspur
