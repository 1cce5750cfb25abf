#include "ui/main/RecentFilesMenu.h"

#include "link/settings/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace larkspur {
namespace {

// A text in a menu item: the item's key is its number, so an "&" of a file name is shown as it is.
QString Shown(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

// The folder of `file` as a user knows it: the home folder as "~".
QString ShortFolder(const QString& file)
{
    const QString folder = QFileInfo(file).absolutePath();
    const QString home = QDir::homePath();
    if (folder == home)
        return QStringLiteral("~");
    if (folder.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + QDir::toNativeSeparators(folder.mid(home.size()));
    return QDir::toNativeSeparators(folder);
}

}  // namespace

RecentFilesMenu::RecentFilesMenu(QMenu& fileMenu, std::function<void(const QString&)> open, QObject* parent)
    : QObject(parent), menu_(fileMenu.addMenu(tr("Recent Files"))), open_(std::move(open))
{
    menu_->setObjectName(QStringLiteral("RecentFiles1"));
    // Each item names its file and folder; the whole path shows when the pointer rests on it.
    menu_->setToolTipsVisible(true);
    connect(&fileMenu, &QMenu::aboutToShow, this, &RecentFilesMenu::refresh);
    refresh();
}

void RecentFilesMenu::refresh()
{
    menu_->clear();
    const QStringList files = LoadRecentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& file = files[i];
        QAction* item = menu_->addAction(QStringLiteral("&%1 %2  [%3]")
                                             .arg(i + 1)
                                             .arg(Shown(QFileInfo(file).fileName()), Shown(ShortFolder(file))));
        item->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        item->setToolTip(QDir::toNativeSeparators(file));
        item->setStatusTip(item->toolTip());
        item->setEnabled(QFileInfo(file).isFile());
        connect(item, &QAction::triggered, this, [this, file] { open_(file); });
    }
    menu_->menuAction()->setEnabled(!files.isEmpty());
}

}  // namespace larkspur
