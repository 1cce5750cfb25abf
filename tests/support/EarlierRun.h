#pragma once
// The window program as someone who ran it before starts it: the settings an earlier run left (so the
// region window does not show) in a configuration folder of the test's own, and the program started
// on the test's display with that folder, its output forwarded to the test's.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QString>
#include <QStringList>

namespace larkspur::test {

// Stores, under `config`, the settings of an earlier run: the file dialogs in `home`, COM1 at 9600
// bit/s, radio type 600 (the Americas), the 1200 MHz unit as `unit1200` says.
inline void StoreEarlierRunSettings(const QString& config, const QString& home, bool unit1200)
{
    QSettings stored(config + "/NORVELL/LARKSPUR.conf", QSettings::IniFormat);
    stored.setValue("Path", home + "/");
    stored.setValue("CommPort", "COM1");
    stored.setValue("CommSpeed", "9600bps");
    stored.setValue("Type", "600");
    stored.setValue("1200M", unit1200 ? "1" : "0");
}

// Starts `executable` with `arguments` in `env` with `config` as its configuration folder; false when
// it did not start within `waitMs`.
inline bool StartWithSettings(QProcess& program, const QString& executable, const QStringList& arguments,
                              QProcessEnvironment env, const QString& config, int waitMs)
{
    env.insert("XDG_CONFIG_HOME", config);
    // The data folder (the backups of every read) beside the settings: never the user's own.
    env.insert("XDG_DATA_HOME", QFileInfo(config).dir().filePath("data"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(executable, arguments);
    return program.waitForStarted(waitMs);
}

}  // namespace larkspur::test
