#include "cli/PrintPdf.h"

#include "link/print/PdfOutput.h"

#include <QGuiApplication>

#include <memory>

namespace larkspur::cli {

namespace {

// Drawing text needs a GUI application; a shell without a display still gets its PDF.
std::unique_ptr<QGuiApplication> StartGuiApplication()
{
    if (QCoreApplication::instance())
        return nullptr;
    // Asked for on the application's own command line, so the environment stays as the user set it.
    const bool headless = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
                          qEnvironmentVariableIsEmpty("DISPLAY") &&
                          qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    static char name[] = "larkspur-cli";
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    // The application keeps argc and argv and takes the options it reads out of them: both are filled
    // afresh for each application.
    static char* argv[4];
    static int argc = 0;
    argv[0] = name;
    argv[1] = headless ? platformOption : nullptr;
    argv[2] = headless ? offscreen : nullptr;
    argv[3] = nullptr;
    argc = headless ? 3 : 1;
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

std::string WritePrintPdf(const Document& doc, const std::string& pdfPath)
{
    const std::unique_ptr<QGuiApplication> app = StartGuiApplication();
    const std::string reason = English(larkspur::WritePrintPdf(doc, pdfPath));
    return reason.empty() ? reason : "cannot write the PDF file: " + reason;
}

}  // namespace larkspur::cli
