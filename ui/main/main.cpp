// larkspur: the window program. Start-up order: the application, the region window, the title,
// then the main window, which makes the windows it uses, one instance each for the whole run.
#include "ui/main/CommErrorReport.h"
#include "ui/main/MainWindow.h"
#include "ui/common/ProgramFonts.h"
#include "ui/common/ProgramLanguage.h"
#include "ui/common/Prompts.h"
#include "ui/main/RegionDialog.h"

#include "model/Version.h"

#include <QApplication>
#include <cstring>
#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    // Every argument is part of a channel file name; "--version" alone asks for the version instead,
    // and needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "larkspur " << larkspur::kProgramVersion << '\n';
        return 0;
    }
    QApplication app(argc, argv);
    // The desktop's language, or the one picked in Help > Switch Application Language.
    larkspur::SpeakChosenLanguage();
    // Menus, message boxes and the file and print dialogs in the face of the windows.
    larkspur::UseSerifFaceThroughout();
    larkspur::ReportCommErrorsToUser();
    try {
        auto regionDialog = std::make_unique<larkspur::RegionDialog>();
        // The name only: a display name would be appended to every window caption on X11
        // ("LARKSPUR [Untitled] — LARKSPUR"), and the captions are the program's own.
        QApplication::setApplicationName(QStringLiteral("LARKSPUR"));

        larkspur::MainWindow mainWindow(std::move(regionDialog));

        QStringList arguments = QApplication::arguments();
        arguments.removeFirst();
        mainWindow.showAtStart(arguments);
        return QApplication::exec();
    } catch (const std::exception& error) {
        larkspur::CurrentPrompts().error(QString::fromLocal8Bit(error.what()));
        return 1;
    }
}
