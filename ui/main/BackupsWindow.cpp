/*
 * Builds the backups dialog and keeps `backups_` parallel to the tree's top-level rows, so row n
 * of the tree is entry n of the vector after each refresh(). selected() maps the current row back
 * into that vector, and Open, Compare and updateButtons all go through it: with an empty list or
 * no current row the buttons are disabled and their handlers do nothing. The window never acts on
 * a backup itself. Open, Compare and Show in Folder call the openBackup, compareBackup and
 * showFolder callbacks, and only a true answer from openBackup closes the dialog with accept().
 * The Keep check box saves its setting at each toggle.
 */
#include "ui/main/BackupsWindow.h"

#include "link/settings/Settings.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace larkspur {

namespace {

// kColumns follows the last column, so it counts them (5) for the tooltip loop in refresh().
enum Column { kWhen, kType, kRead, kChannels, kWriteFollowed, kColumns };

// Memory and Menu get their own word; All, and any value the switch does not name, fall through to
// "All".
QString ReadText(TransferMode mode)
{
    switch (mode) {
    case TransferMode::Memory: return BackupsWindow::tr("Memory");
    case TransferMode::Menu: return BackupsWindow::tr("Menu");
    case TransferMode::All: break;
    }
    return BackupsWindow::tr("All");
}

}  // namespace

BackupsWindow::BackupsWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BackupsForm"));
    setWindowTitle(tr("Radio Backups"));
    setModal(true);
    resize(620, 360);
    // The default opens the folder as a local file URL; a caller may replace it, and the Show in
    // Folder button skips the call when it is empty.
    showFolder = [](const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };

    auto* layout = new QVBoxLayout(this);
    folderLabel_ = new QLabel(this);
    folderLabel_->setObjectName(QStringLiteral("FolderLabel"));
    folderLabel_->setWordWrap(true);
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(folderLabel_);

    // The & with setBuddy below makes Alt+B move the focus to the list.
    auto* listLabel = new QLabel(tr("&Backups, newest first:"), this);
    layout->addWidget(listLabel);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("BackupList"));
    list_->setAccessibleName(tr("Backups"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setHeaderLabels({tr("Date and Time"), tr("Radio Type"), tr("Read"), tr("Channels"), tr("Write Followed")});
    // Without a stretched last section each column is as wide as its contents, and a wide row
    // scrolls sideways instead.
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    listLabel->setBuddy(list_);
    layout->addWidget(list_, 1);

    keepBox_ = new QCheckBox(tr("&Keep a backup of every read"), this);
    keepBox_->setObjectName(QStringLiteral("KeepBackupsBox"));
    // refresh() reads the setting again, so a change made elsewhere shows each time the window is
    // refreshed.
    keepBox_->setChecked(LoadReadBackupSetting());
    connect(keepBox_, &QCheckBox::toggled, this, [](bool keep) { SaveReadBackupSetting(keep); });
    layout->addWidget(keepBox_);

    auto* buttons = new QDialogButtonBox(this);
    openButton_ = buttons->addButton(tr("&Open"), QDialogButtonBox::ActionRole);
    openButton_->setObjectName(QStringLiteral("OpenButton"));
    compareButton_ = buttons->addButton(tr("Compare With &Document"), QDialogButtonBox::ActionRole);
    compareButton_->setObjectName(QStringLiteral("CompareButton"));
    showFolderButton_ = buttons->addButton(tr("Show in &Folder"), QDialogButtonBox::ActionRole);
    showFolderButton_->setObjectName(QStringLiteral("ShowFolderButton"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("CloseButton"));
    layout->addWidget(buttons);

    connect(openButton_, &QPushButton::clicked, this, &BackupsWindow::open);
    // Activating a row (double-click or Enter) does the same as the Open button.
    connect(list_, &QTreeWidget::itemActivated, this, &BackupsWindow::open);
    connect(compareButton_, &QPushButton::clicked, this, [this] {
        // Needs both a current row and a callback; either one missing makes the click do nothing.
        if (const BackupEntry* backup = selected(); backup && compareBackup)
            compareBackup(*backup);
    });
    connect(showFolderButton_, &QPushButton::clicked, this, [this] {
        if (showFolder)
            showFolder(folder_);
    });
    // The Close button has the reject role, so it closes the window without accept().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Keeps Open and Compare in step with the current row, including when clear() in refresh()
    // removes it.
    connect(list_, &QTreeWidget::currentItemChanged, this, &BackupsWindow::updateButtons);
}

void BackupsWindow::refresh()
{
    const std::string folder = BackupFolder();
    // The path is decoded as a local file name, the same encoding the tooltips below use.
    folder_ = QFile::decodeName(QByteArray::fromStdString(folder));
    folderLabel_->setText(tr("Every read that completes is kept in %1.").arg(folder_));
    // The vector is replaced before the rows are rebuilt and rows are appended in its order, which
    // keeps the index match that selected() relies on.
    backups_ = ListBackups(folder);
    list_->clear();
    for (const BackupEntry& backup : backups_) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(kWhen, QString::fromStdString(backup.made.Text()));
        item->setText(kType, QString::fromStdString(backup.radioType));
        item->setText(kRead, ReadText(backup.mode));
        // A Menu read shows "-" instead of a channel count.
        item->setText(kChannels, backup.mode == TransferMode::Menu ? QStringLiteral("-")
                                                                   : QString::number(BackupChannelsInUse(backup)));
        item->setText(kWriteFollowed, backup.beforeWrite ? tr("Yes") : tr("No"));
        const QString path = QFile::decodeName(QByteArray::fromStdString(backup.path));
        // Every column carries the file's path as its tooltip, so hovering anywhere on the row
        // shows it.
        for (int column = 0; column < kColumns; ++column)
            item->setToolTip(column, path);
    }
    // The first row becomes current, so Open and Compare work without a click.
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
    keepBox_->setChecked(LoadReadBackupSetting());
    // Called directly, because an empty list may leave no current-item change to emit the signal.
    updateButtons();
}

const BackupEntry* BackupsWindow::selected() const
{
    // indexOfTopLevelItem gives -1 for a null current item, which the range check turns into
    // nullptr.
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    if (row < 0 || row >= static_cast<int>(backups_.size()))
        return nullptr;
    return &backups_[static_cast<std::size_t>(row)];
}

void BackupsWindow::updateButtons()
{
    const bool chosen = selected() != nullptr;
    openButton_->setEnabled(chosen);
    compareButton_->setEnabled(chosen);
}

void BackupsWindow::open()
{
    const BackupEntry* backup = selected();
    // A false answer (save question cancelled, file unreadable) leaves the window open on the same
    // row.
    if (backup && openBackup && openBackup(*backup))
        accept();
}

}  // namespace larkspur
