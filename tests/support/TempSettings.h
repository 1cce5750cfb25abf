#pragma once
// Points the per-user settings store at a fresh temporary folder for the lifetime of the object,
// so tests never read or write the user's own settings.
#include "link/settings/SettingsStore.h"

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace larkspur::test {

class TempSettings {
public:
    TempSettings()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    }
    QString Folder() const { return dir_.path(); }
    // Reads a value the way another program would: straight from the store.
    static QString Stored(const QString& name) { return SettingsStore().value(name).toString(); }
    static bool Has(const QString& name) { return SettingsStore().contains(name); }
    static void Store(const QString& name, const QString& value) { SettingsStore().setValue(name, value); }

private:
    QTemporaryDir dir_;
};

}  // namespace larkspur::test
