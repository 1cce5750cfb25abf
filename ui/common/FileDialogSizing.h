#pragma once
// The size of the open and save dialogs: at first one where the Name, Size, Type and Date Modified
// columns of the detailed view all show; after the user has made it larger or smaller, that size,
// kept in the settings for the next one. Always within the screen.
#include <QSize>
#include <QString>

#include <memory>

class QFileDialog;

namespace larkspur {

class FileDialogSizing {
public:
    // Sizes `dialog` (Qt's own, in its detailed view) before it is shown; `suffix` is the extension
    // of the files it lists, whose kind the Type column shows.
    FileDialogSizing(QFileDialog& dialog, const QString& suffix);
    // Once the dialog has closed: keeps its size when the user changed it.
    ~FileDialogSizing();
    FileDialogSizing(const FileDialogSizing&) = delete;
    FileDialogSizing& operator=(const FileDialogSizing&) = delete;

private:
    class OpeningWatch;
    QFileDialog& dialog_;
    std::unique_ptr<OpeningWatch> watch_;
};

}  // namespace larkspur
