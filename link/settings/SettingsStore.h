#pragma once
// The program's settings store: organisation "NORVELL", application "LARKSPUR"
// (~/.config/NORVELL/LARKSPUR.conf). Every reader and writer of a setting opens it through this
// class, and closes it again right after, so two running copies never hold it.
#include <QSettings>

namespace larkspur {

class SettingsStore : public QSettings {
public:
    SettingsStore() : QSettings(QStringLiteral("NORVELL"), QStringLiteral("LARKSPUR")) {}
};

}  // namespace larkspur
