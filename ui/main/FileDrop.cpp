#include "ui/main/FileDrop.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace larkspur {

DroppedFile DroppedFileOf(const QMimeData& data)
{
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    const QString path = urls.front().toLocalFile();
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("lkp"))
        return {DroppedFileKind::ChannelFile, path};
    if (suffix == QLatin1String("csv"))
        return {DroppedFileKind::ChannelList, path};
    return {};
}

FileDrop::FileDrop(QWidget& window, std::function<void(const QString&)> openFile,
                   std::function<void(const QString&)> importList)
    : QObject(&window), openFile_(std::move(openFile)), importList_(std::move(importList))
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    // A text box takes drops of its own; a file dropped on it goes to the window all the same.
    // The window's own dialogs (the channel editor) are windows of their own and keep their drops.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->acceptDrops() && control->window() == &window)
            control->installEventFilter(this);
    }
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drag = static_cast<QDropEvent*>(event);
    // Text is the box's; a drag of files is the window's, taken or refused here.
    if (!drag->mimeData()->hasUrls())
        return QObject::eventFilter(watched, event);
    const DroppedFile file = DroppedFileOf(*drag->mimeData());
    // Taken as a copy only: a move would have the file's program delete it once it is dropped. While
    // a window of the program waits for an answer (the channel editor, a transfer), no file comes in.
    if (file.kind == DroppedFileKind::None || !(drag->possibleActions() & Qt::CopyAction) ||
        QApplication::activeModalWidget()) {
        drag->ignore();
        return true;
    }
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    if (type == QEvent::Drop) {
        const auto& command = file.kind == DroppedFileKind::ChannelFile ? openFile_ : importList_;
        QTimer::singleShot(0, this, [command, path = file.path] { command(path); });
    }
    return true;
}

}  // namespace larkspur
