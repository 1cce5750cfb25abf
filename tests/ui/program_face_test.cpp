// One family across the program: at start-up the serif face of the windows becomes the application's
// font and that of the desktop's own fonts for menus and the like, each at the size the desktop gives
// it. Every window keeps the font sizes it had, and its menus, message boxes and the file and print
// dialogs are drawn in the serif face.
#include "ui/common/ProgramFonts.h"
#include "ui/common/Prompts.h"
#include "ui/common/ReportDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/main/RegionDialog.h"
#include "ui/radio/AssignDeviceDialog.h"
#include "tests/support/WhenShown.h"
#include "tests/support/TempSettings.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <map>
#include <memory>
#include <gtest/gtest.h>

namespace larkspur {
namespace {

using test::TempSettings;

// The face a font is drawn in, as the font machinery resolves it on this computer.
QString DrawnFace(const QFont& font) { return QFontInfo(font).family(); }
bool DrawnInSerif(const QFont& font)
{
    const QString face = DrawnFace(font);
    return face == "Times New Roman" || face == "Liberation Serif";
}

// The size a font is drawn at, in pixels, whether it was given in points or pixels.
int DrawnSize(const QFont& font) { return QFontInfo(font).pixelSize(); }

// Each widget of a window, its menus included, keyed by its path of class and object names from the
// window down (and its place among siblings of the same name).
void CollectWidgets(QWidget& widget, const QString& key, std::map<QString, QWidget*>& widgets)
{
    widgets[key] = &widget;
    std::map<QString, int> seen;
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name =
            QString::fromLatin1(child->metaObject()->className()) + QLatin1Char(':') + child->objectName();
        CollectWidgets(*child, QStringLiteral("%1/%2#%3").arg(key, name).arg(seen[name]++), widgets);
    }
}
std::map<QString, QWidget*> WidgetsOf(QWidget& window)
{
    std::map<QString, QWidget*> widgets;
    CollectWidgets(window, QStringLiteral("window"), widgets);
    return widgets;
}

// The windows of the program, each made afresh; the main window makes the windows it uses.
struct Window {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};
const Window kWindows[] = {
    {"main window", [] { return std::make_unique<MainWindow>(std::make_unique<RegionDialog>()); }},
    {"region", [] { return std::make_unique<RegionDialog>(); }},
    {"assign device", [] { return std::make_unique<AssignDeviceDialog>(1, [] { return std::vector<SerialDevice>{}; }); }},
    {"report", [] { return std::make_unique<ReportDialog>("summary", QStringList{"line"}); }},
};

// Widgets that keep a face of their own on purpose: the splash window's notice in a fixed-pitch face
// and the report's lines in the desktop's fixed-pitch face, so that their columns line up.
bool KeepsItsOwnFace(const QWidget& widget)
{
    for (const QWidget* w = &widget; w; w = w->parentWidget()) {
        const bool splashNotice =
            w->objectName() == "Label3" && w->parentWidget() && w->parentWidget()->objectName() == "WelcomeForm";
        if (splashNotice || w->objectName() == "reportBox")
            return true;
    }
    return false;
}

// The fonts a desktop gives: a sans face for the application and a smaller one of its own for the
// menus. The application's fonts are put back after each test.
class ProgramFace : public ::testing::Test {
protected:
    ProgramFace()
    {
        store.Store("Type", "600");
        store.Store("1200M", "0");
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8), "QMenu");
    }
    ~ProgramFace() override
    {
        QApplication::setFont(saved_);
        QApplication::setFont(savedMenu_, "QMenu");
    }

    TempSettings store;

private:
    const QFont saved_ = QApplication::font();
    const QFont savedMenu_ = QApplication::font("QMenu");
};

TEST_F(ProgramFace, EveryWindowKeepsItsSizesAndIsDrawnInTheSerifFace)
{
    // The sizes each widget is drawn at on the desktop as it is, then with the serif face throughout.
    std::map<std::string, std::map<QString, int>> before;
    for (const Window& w : kWindows) {
        const auto window = w.make();
        for (const auto& [key, widget] : WidgetsOf(*window))
            before[w.name][key] = DrawnSize(widget->font());
    }
    UseSerifFaceThroughout();
    EXPECT_TRUE(DrawnInSerif(QApplication::font()));
    EXPECT_EQ(QApplication::font().pointSize(), 10);
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        const auto window = w.make();
        const auto widgets = WidgetsOf(*window);
        ASSERT_EQ(widgets.size(), before[w.name].size());
        for (const auto& [key, widget] : widgets) {
            SCOPED_TRACE(key.toStdString());
            ASSERT_TRUE(before[w.name].count(key));
            EXPECT_EQ(DrawnSize(widget->font()), before[w.name][key]);
            if (!KeepsItsOwnFace(*widget)) {
                EXPECT_TRUE(DrawnInSerif(widget->font())) << DrawnFace(widget->font()).toStdString();
            }
        }
    }
}

TEST_F(ProgramFace, TheMenusTakeTheSerifFaceAtTheDesktopsMenuSize)
{
    UseSerifFaceThroughout();
    MainWindow window(std::make_unique<RegionDialog>());
    // The menu bar is part of the window, at its 12 pixels; the drop-down menus are the desktop's.
    EXPECT_EQ(window.menuBar()->font().pixelSize(), 12);
    EXPECT_TRUE(DrawnInSerif(window.menuBar()->font()));
    for (QMenu* menu : {window.editMenu(), window.gridPopupMenu()}) {
        SCOPED_TRACE(menu->objectName().toStdString());
        EXPECT_TRUE(DrawnInSerif(menu->font()));
        EXPECT_EQ(menu->font().pointSize(), 8);
    }
}

using test::WhenShown;

TEST_F(ProgramFace, MessageBoxesAndFileAndPrintDialogsAreDrawnInTheSerifFace)
{
    UseSerifFaceThroughout();
    const auto everyWidgetInSerif = [](QWidget& window) {
        for (const auto& [key, widget] : WidgetsOf(window))
            EXPECT_TRUE(DrawnInSerif(widget->font())) << key.toStdString() << ": " << DrawnFace(widget->font()).toStdString();
    };
    bool seen = false;
    WhenShown([&](QWidget& box) {
        seen = true;
        everyWidgetInSerif(box);
        box.close();
    });
    CurrentPrompts().warn("The port is in use.");
    EXPECT_TRUE(seen);

    QTemporaryDir folder;
    seen = false;
    WhenShown([&](QWidget& dialog) {
        seen = true;
        ASSERT_NE(qobject_cast<QFileDialog*>(&dialog), nullptr);
        everyWidgetInSerif(dialog);
        qobject_cast<QFileDialog*>(&dialog)->reject();
    });
    EXPECT_FALSE(CurrentPrompts().askOpenFileName(folder.path(), QString()).has_value());
    EXPECT_TRUE(seen);

    QPrinter printer;
    QPrintDialog print(&printer);
    everyWidgetInSerif(print);
}

}  // namespace
}  // namespace larkspur
