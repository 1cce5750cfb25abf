#pragma once
// The channel files last opened or saved, newest first, in the group "RecentFiles" of the settings
// store (keys File1 ... File8), for the File menu's "Recent Files". Paths are kept absolute, so a
// file stays the same entry whichever folder the program was started in.
#include <QString>
#include <QStringList>

namespace larkspur {

inline constexpr int kRecentFileCount = 8;

// The stored list, newest first: empty entries and repeats left out, at most kRecentFileCount.
QStringList LoadRecentFiles();
// Puts `fileName` first, taking it out further down, and keeps the newest kRecentFileCount.
void RememberRecentFile(const QString& fileName);

}  // namespace larkspur
