#pragma once
// File > "Recent Files": the channel files last opened or saved, newest first, numbered 1 to 8, each
// by its name and folder ("&1 club.lkp  [~/radio]") with its whole path as the tip. The
// list is drawn afresh from the settings each time the File menu opens, so a file saved by another
// copy of the program shows, and a file that has gone since shows greyed (disabled). Choosing one
// opens it as Open does.
#include <QObject>
#include <QString>
#include <functional>

class QMenu;

namespace larkspur {

class RecentFilesMenu : public QObject {
    Q_OBJECT
public:
    // Adds the submenu (objectName "RecentFiles1") to `fileMenu`; `open` opens a chosen file.
    RecentFilesMenu(QMenu& fileMenu, std::function<void(const QString&)> open, QObject* parent);

    QMenu* menu() const { return menu_; }
    // Draws the items from the settings (RecentFile1 ... RecentFile8); the submenu is disabled when
    // there is none.
    void refresh();

private:
    QMenu* menu_;
    std::function<void(const QString&)> open_;
};

}  // namespace larkspur
