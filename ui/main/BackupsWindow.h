#pragma once
// File > Radio Backups…: the backups of the radio the program keeps, newest first (date and time, radio
// type, what was read, channels in use, whether a write followed), with Open (the backup becomes the
// document, as a read would make it), Compare With Document, Show in Folder, and the check box that turns
// the backup of every read off. What Open and Compare do with a backup is the main window's business.
#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

#include "model/backup/RadioBackups.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace larkspur {

class BackupsWindow : public QDialog {
    Q_OBJECT
public:
    explicit BackupsWindow(QWidget* parent = nullptr);

    // Open: true when the backup became the document (the window then closes).
    std::function<bool(const BackupEntry&)> openBackup;
    std::function<void(const BackupEntry&)> compareBackup;
    // Shows the folder in the desktop's file manager.
    std::function<void(const QString& folder)> showFolder;

    // Lists the backups of the folder afresh, the newest selected.
    void refresh();
    const std::vector<BackupEntry>& backups() const { return backups_; }
    QTreeWidget* list() const { return list_; }  // objectName "BackupList"

private:
    const BackupEntry* selected() const;
    void updateButtons();
    void open();

    std::vector<BackupEntry> backups_;
    QString folder_;
    QLabel* folderLabel_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QPushButton* compareButton_ = nullptr;
    QPushButton* showFolderButton_ = nullptr;
    QCheckBox* keepBox_ = nullptr;
};

}  // namespace larkspur
