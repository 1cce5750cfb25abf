// larkspur-screenshots: renders each window of the program into a PNG file for the README, with a
// sample document on the main window, at the scale of the screen (QT_SCALE_FACTOR). Settings go to a
// temporary folder, never the user's own.
#include <QFile>
#include "model/backup/RadioBackups.h"
#include "model/radio/WriteStop.h"
#include "ui/main/BackupsWindow.h"
#include "ui/main/AboutBox.h"
#include "ui/main/ChannelListCommands.h"
#include "ui/main/ImportReport.h"
#include "ui/common/ReportDialog.h"
#include "ui/main/FileCommands.h"
#include "ui/main/MainWindow.h"
#include "ui/main/RecentFilesMenu.h"
#include "ui/common/ModalRunner.h"
#include "ui/main/RegionDialog.h"
#include "ui/main/SplashScreen.h"
#include "ui/memory/ChannelEditor.h"
#include "ui/memory/ChannelGrid.h"
#include "ui/memory/ChangeChannelsDialog.h"
#include "ui/memory/SortDialog.h"
#include "ui/main/KeptValuesReport.h"
#include "model/channeleditor/ChannelBulkChange.h"
#include "ui/radio/AssignDeviceDialog.h"
#include "ui/radio/ReadWindow.h"
#include "ui/radio/WriteWindow.h"
#include "ui/common/ProgramFonts.h"
#include "ui/common/ProgramLanguage.h"
#include "ui/common/Prompts.h"
#include "link/settings/PortResolution.h"
#include "link/settings/RecentFiles.h"
#include "link/text/ModelText.h"
#include "link/transfer/TransferTexts.h"
#include "model/interchange/ChannelCsv.h"
#include "model/edit/DocumentRuleInputs.h"
#include "ui/menu/MenuPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

bool Save(QWidget& window, const QDir& folder, const char* name)
{
    window.show();
    QApplication::processEvents();
    const QString path = folder.filePath(QString::fromLatin1(name) + ".png");
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

// The screen where `window` stands, with what lies open over it (a menu), as the user sees it; with
// `beyond`, also where that reaches past the window (a submenu).
bool SaveScreen(QWidget& window, const QDir& folder, const char* name, const QWidget* beyond = nullptr)
{
    QEventLoop wait;
    QTimer::singleShot(300, &wait, &QEventLoop::quit);
    wait.exec();
    QRect area = window.frameGeometry();
    if (beyond && beyond->isVisible())
        area = area.united(beyond->frameGeometry());
    const QPixmap shot = window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    const QString path = folder.filePath(QString::fromLatin1(name) + ".png");
    const bool saved = !shot.isNull() && shot.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

// A read or write window against the radio on COM1, pictured once its bar is a third of the way, then
// cancelled. False when the transfer ended or stood still first.
bool SaveMidTransfer(larkspur::TransferWindow& window, const QDir& folder, const char* name)
{
    window.show();
    QElapsedTimer clock;
    clock.start();
    const QProgressBar& bar = *window.progressBar();
    while (window.isVisible() && clock.elapsed() < 60000 && bar.value() * 3 < bar.maximum())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const bool midway = window.isVisible() && bar.value() * 3 >= bar.maximum();
    const bool saved = midway && Save(window, folder, name);
    if (!midway)
        std::printf("FAILED %s: the transfer did not get a third of the way\n", name);
    window.cancelButton()->click();
    while (window.isVisible() && clock.elapsed() < 90000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return saved;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    larkspur::SpeakChosenLanguage();     // as the program starts: the desktop's language
    larkspur::UseSerifFaceThroughout();
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: larkspur-screenshots OUTPUT-FOLDER [SAMPLE.lkp]\n");
        return 2;
    }
    QDir folder(args[1]);
    folder.mkpath(QStringLiteral("."));
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());

    bool ok = true;
    // The region window as a first run shows it; its choice is taken as it stands.
    larkspur::InstallModalRunner([&](QDialog& dialog) {
        ok = Save(dialog, folder, "region") && ok;
        dialog.hide();
        return int(QDialog::Accepted);
    });
    larkspur::MainWindow mainWindow(std::make_unique<larkspur::RegionDialog>());
    larkspur::InstallModalRunner({});
    if (args.size() > 2)
        mainWindow.fileCommands().openCommandLine(args[2]);

    ok = Save(mainWindow, folder, "main-memory") && ok;
    // Enlarged to 1000 x 800: the grid shows more channels, the comment line and the status bar stretch.
    const QSize designed = mainWindow.size();
    mainWindow.resize(1000, 800);
    ok = Save(mainWindow, folder, "main-enlarged") && ok;
    mainWindow.resize(designed);
    QApplication::processEvents();
    // The Menu page on the DTMF memory, a PF key list, two choices and a call sign.
    mainWindow.pages()->setCurrentWidget(mainWindow.menuPage());
    const struct {
        int row;
        const char* name;
    } menuRows[] = {
        {52, "main-menu"}, {67, "main-menu-list"}, {1, "main-menu-choices"}, {86, "main-menu-callsign"}};
    for (const auto& shot : menuRows) {
        mainWindow.menuPage()->selectRow(shot.row);
        ok = Save(mainWindow, folder, shot.name) && ok;
    }
    mainWindow.pages()->setCurrentWidget(mainWindow.memoryPage());

    // The Edit menu open after a Cut, naming the step Undo takes back; then the Cut is undone.
    mainWindow.channelGrid()->selectChannel(1);
    mainWindow.editCommands().cut();
    mainWindow.menuBar()->setActiveAction(mainWindow.editMenu()->menuAction());
    ok = SaveScreen(mainWindow, folder, "main-edit-menu") && ok;
    mainWindow.editMenu()->hide();
    mainWindow.editCommands().undo();
    mainWindow.channelGrid()->selectChannel(0);

    // File > Recent Files open: the sample first, a file gone since greyed below it.
    larkspur::RememberRecentFile(QDir::home().filePath(QStringLiteral("contest/contest.lkp")));
    if (args.size() > 2)
        larkspur::RememberRecentFile(args[2]);
    QMenu* fileMenu = mainWindow.menuBar()->findChild<QMenu*>(QStringLiteral("File1"));
    mainWindow.menuBar()->setActiveAction(fileMenu->menuAction());
    fileMenu->setActiveAction(mainWindow.recentFiles()->menu()->menuAction());
    ok = SaveScreen(mainWindow, folder, "main-recent-files", mainWindow.recentFiles()->menu()) && ok;
    mainWindow.recentFiles()->menu()->hide();
    fileMenu->hide();

    // The channel editor on a regular channel, a split channel and a program-scan channel.
    larkspur::ChannelEditor& editor = *mainWindow.channelEditor();
    const std::pair<int, const char*> editorPictures[] = {
        {1, "editor-regular"}, {10, "editor-split"}, {290, "editor-program-scan"}};
    for (const auto& [channel, name] : editorPictures) {
        editor.loadChannel(channel);
        ok = Save(editor, folder, name) && ok;
        editor.hide();
    }

    larkspur::SplashScreen welcome;
    ok = Save(welcome, folder, "splash") && ok;
    welcome.closeTimer()->stop();
    larkspur::AboutBox about;
    ok = Save(about, folder, "about") && ok;
    larkspur::SortDialog sort(mainWindow.session());
    ok = Save(sort, folder, "sort") && ok;

    // Edit > Change Selected Channels... for channels 000-019: a minus shift and a CTCSS tone ticked;
    // then the report of the channels that kept a value of their own, from the same change made on a
    // copy of the channels.
    {
        std::vector<int> selection;
        for (int channel = 0; channel < 20; ++channel)
            selection.push_back(channel);
        larkspur::ChangeChannelsDialog& change = *mainWindow.changeChannelsDialog();
        change.begin(static_cast<int>(selection.size()));
        change.tick(larkspur::BulkField::Shift)->setChecked(true);
        static_cast<QComboBox*>(change.valueControl(larkspur::BulkField::Shift))
            ->setCurrentIndex(static_cast<int>(larkspur::ShiftChoice::Minus));
        change.tick(larkspur::BulkField::Tone)->setChecked(true);
        static_cast<QComboBox*>(change.valueControl(larkspur::BulkField::Tone))
            ->setCurrentIndex(static_cast<int>(larkspur::ToneKind::Ctcss));
        change.toneFrequencyBox()->setCurrentIndex(7);
        ok = Save(change, folder, "change-channels") && ok;
        change.hide();
        larkspur::ChannelStore channels = mainWindow.document().channels;
        const larkspur::BulkChangeResult result =
            larkspur::ChangeChannels(channels, selection, change.change(),
                                     larkspur::FrequencyRuleInputsOf(mainWindow.document(), 0));
        larkspur::ReportDialog kept(larkspur::KeptValuesSummary(result),
                                    larkspur::KeptValuesLines(result, mainWindow.document()),
                                    larkspur::ReportUse::ShowKeptValues);
        ok = Save(kept, folder, "change-channels-report") && ok;
    }

    // The report of File > Import CSV on a repeater list with rows the radio cannot hold.
    std::istringstream list("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Mode,TStep\n"
                            "20,GB3AA,145.712500,-,0.600000,Tone,88.5,FM,12.50\n"
                            "21,Airband,118.100000,,,,,AM,8.33\n"
                            "22,Gateway 70,439.275000,-,7.600000,TSQL,71.9,FM,12.50\n"
                            "23,Packet,144.800000,off,,,,FM,12.50\n"
                            "24,Marine 16,156.800000,,,,,NFM,25.00\n"
                            "25,GB3XX,433.100000,+,1.600000,Tone,69.3,FM,25.00\n");
    const larkspur::ChannelCsvImport import =
        larkspur::ReadChannelCsv(list, larkspur::FrequencyRuleInputsOf(mainWindow.document(), 0));
    larkspur::ReportDialog report(larkspur::ImportReportSummary(import, mainWindow.document()),
                                  larkspur::ImportReportLines(import, mainWindow.document()));
    ok = Save(report, folder, "csv-import-report") && ok;

    // Radio > Port Select > Assign Device... on a computer with a USB cable, a modem and a UART.
    const std::vector<larkspur::SerialDevice> devices{
        {"/dev/ttyACM0", "/dev/serial/by-id/usb-Arduino_Radio_Interface_7543-if00", "Radio Interface",
         "Arduino", "7543"},
        {"/dev/ttyS0", "", "", "", ""},
        {"/dev/ttyUSB0", "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", "FT232R USB UART",
         "FTDI", "A50285BI"},
    };
    // Pictured as on a computer set up as usual: the simulated radio's LARKSPUR_DEVICES is no part of it.
    {
        larkspur::AssignDeviceDialog assign(
            1, [&devices] { return devices; }, nullptr, larkspur::SettingsDeviceMap);
        assign.deviceList()->setCurrentItem(assign.deviceList()->topLevelItem(2));
        ok = Save(assign, folder, "assign-device") && ok;
    }

    // File > Radio Backups... on three backups of the sample in a data folder of the pictures' own, and
    // the message of a write the radio hung up on at channel 150, with its offer to write from there.
    {
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        const larkspur::Document& sample = mainWindow.document();
        const std::string backupFolder = larkspur::BackupFolder();
        (void)larkspur::KeepBackup(sample, larkspur::TransferMode::All, false, backupFolder, {2026, 9, 12, 10, 4, 51});
        (void)larkspur::KeepBackup(sample, larkspur::TransferMode::Menu, false, backupFolder, {2026, 11, 28, 19, 40, 2});
        (void)larkspur::KeepBackup(sample, larkspur::TransferMode::Memory, true, backupFolder,
                                   {2026, 12, 13, 9, 15, 33});
        larkspur::BackupsWindow backups;
        backups.refresh();
        ok = Save(backups, folder, "radio-backups") && ok;
        backups.hide();
        qunsetenv("XDG_DATA_HOME");
    }
    QTimer::singleShot(500, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ok = Save(*box, folder, "write-stopped") && ok;
            box->close();
        }
    });
    (void)larkspur::CurrentPrompts().errorWithChoice(
        // The serial line's own error text, shown as the port gives it, then where the radio stands.
        QStringLiteral("Communication Write Error  ErrorMask=5\n\n") +
            larkspur::ModelText(larkspur::RadioStandText(
                {.mode = larkspur::TransferMode::All, .nextChannel = 150, .anythingSent = true})),
        // The choice as the write window words it, in the language the picture is drawn in.
        QCoreApplication::translate("larkspur::WriteWindow", "Write From Channel %1")
            .arg(QStringLiteral("150")));

    // A port that cannot be opened, as the Radio menu reports it: the message and why, in the real
    // message box, pictured and closed once it is up.
    QTimer::singleShot(500, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ok = Save(*box, folder, "port-message") && ok;
            box->close();
        }
    });
    larkspur::CurrentPrompts().warn(larkspur::WithDiagnosis(
        larkspur::ModelText(larkspur::kPortInvalidMessage), QStringLiteral("COM2")));

    // File > Open... on the folder of the sample, in the dialog's first size.
    QTimer::singleShot(1500, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            ok = Save(*dialog, folder, "open-dialog") && ok;
            dialog->close();
        }
    });
    larkspur::CurrentPrompts().askOpenFileName(
        args.size() > 2 ? QFileInfo(args[2]).absolutePath() : QDir::currentPath(), QString());

    // The read and write windows in mid-transfer, when scripts/screenshots has put a simulated radio
    // behind COM1 (LARKSPUR_DEVICES).
    if (qEnvironmentVariableIsSet("LARKSPUR_DEVICES")) {
        larkspur::ReadWindow readWindow;
        readWindow.prepare(mainWindow.document(), larkspur::TransferMode::All);
        ok = SaveMidTransfer(readWindow, folder, "read-window") && ok;
        larkspur::WriteWindow writeWindow;
        writeWindow.prepare(mainWindow.document(), larkspur::TransferMode::Memory);
        ok = SaveMidTransfer(writeWindow, folder, "write-window") && ok;
    } else {
        std::printf("skipped the read and write windows: no simulated radio (LARKSPUR_DEVICES)\n");
    }
    return ok ? 0 : 1;
}
