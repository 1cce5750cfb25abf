#pragma once
// Files dropped on the main window: one channel file (".lkp") is opened, one channel list (".csv")
// is imported. Anything else (another kind of file, several files, a folder, any file while a modal
// window is open) is refused while it is dragged over the window, so it cannot be dropped and nothing
// is said. Text dragged onto a text box
// is left to the box. The command runs once the drop is over, so the program that the file came
// from is not kept waiting by the save question or the import report.
#include <QObject>
#include <QString>
#include <functional>

class QMimeData;
class QWidget;

namespace larkspur {

enum class DroppedFileKind { None, ChannelFile, ChannelList };

struct DroppedFile {
    DroppedFileKind kind = DroppedFileKind::None;
    QString path;
};

// What a drag carries, as the window takes it: one local file, by its extension (any case).
DroppedFile DroppedFileOf(const QMimeData& data);

class FileDrop : public QObject {
    Q_OBJECT
public:
    // Takes file drops over `window` and every control in it that takes drops of its own.
    FileDrop(QWidget& window, std::function<void(const QString&)> openFile,
             std::function<void(const QString&)> importList);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> openFile_;
    std::function<void(const QString&)> importList_;
};

}  // namespace larkspur
