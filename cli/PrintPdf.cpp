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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "larkspur-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

std::string WritePrintPdf(const Document& doc, const std::string& pdfPath)
{
    const std::unique_ptr<QGuiApplication> app = StartGuiApplication();
    const QString path = QString::fromLocal8Bit(pdfPath.data(), static_cast<qsizetype>(pdfPath.size()));
    if (!larkspur::WritePrintPdf(doc, path))
        return "cannot write " + pdfPath;
    return "";
}

}  // namespace larkspur::cli
