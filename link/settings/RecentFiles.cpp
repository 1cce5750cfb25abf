/*
 * Keeps the recent-file list in keys File1 to File8. Each change reads the whole list, edits it in
 * memory and writes every key back.
 */
#include "link/settings/RecentFiles.h"

#include "link/settings/SettingsStore.h"

#include <QFileInfo>

namespace larkspur {
namespace {

QString Key(int number) { return QStringLiteral("RecentFiles/File%1").arg(number); }

QStringList ReadList(const SettingsStore& store)
{
    QStringList files;
    for (int number = 1; number <= kRecentFileCount; ++number) {
        const QString file = store.value(Key(number)).toString();
        // Empty keys and repeated paths are skipped, so the list can have fewer than
        // kRecentFileCount entries.
        if (!file.isEmpty() && !files.contains(file))
            files << file;
    }
    return files;
}

}  // namespace

QStringList LoadRecentFiles() { return ReadList(SettingsStore()); }

void RememberRecentFile(const QString& fileName)
{
    // The path is made absolute first, so "club.lkp" and its full path count as one file.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    SettingsStore store;
    QStringList files = ReadList(store);
    files.removeAll(path);
    files.prepend(path);
    // All eight keys are rewritten and keys beyond the list are removed. With eight stored files,
    // the oldest drops off when a new one is added.
    for (int number = 1; number <= kRecentFileCount; ++number) {
        if (number <= files.size())
            store.setValue(Key(number), files[number - 1]);
        else
            store.remove(Key(number));
    }
}

}  // namespace larkspur
