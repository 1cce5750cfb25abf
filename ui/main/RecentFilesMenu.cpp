#include "ui/main/RecentFilesMenu.h"

#include "link/settings/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace larkspur {

RecentFilesMenu::RecentFilesMenu(QMenu& fileMenu, std::function<void(const QString&)> open, QObject* parent)
    : QObject(parent), menu_(fileMenu.addMenu(QStringLiteral("Recent Files"))), open_(std::move(open))
{
    menu_->setObjectName(QStringLiteral("RecentFiles1"));
    connect(&fileMenu, &QMenu::aboutToShow, this, &RecentFilesMenu::refresh);
    refresh();
}

void RecentFilesMenu::refresh()
{
    menu_->clear();
    const QStringList files = LoadRecentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& file = files[i];
        // The number is the item's key; an "&" of the path is shown, not taken as a key.
        QString caption = QDir::toNativeSeparators(file);
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(caption));
        item->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        item->setEnabled(QFileInfo(file).isFile());
        connect(item, &QAction::triggered, this, [this, file] { open_(file); });
    }
    menu_->menuAction()->setEnabled(!files.isEmpty());
}

}  // namespace larkspur
