#include "ui/common/ProgramFonts.h"

#include <QApplication>
#include <QStringList>
#include <utility>
#include <vector>

namespace larkspur {
namespace {

// The classes a desktop can give a font of their own (Qt's platform theme fonts); a class it gives
// none follows the application's font.
constexpr const char* kThemedClasses[] = {
    "QMenu",        "QMenuBar",          "QMenuItem",     "QMessageBox",    "QLabel",
    "QTipLabel",    "QStatusBar",        "QPushButton",   "QCheckBox",      "QRadioButton",
    "QToolButton",  "QAbstractItemView", "QListView",     "QHeaderView",    "QListBox",
    "QComboMenuItem", "QComboLineEdit",  "QSmallFont",    "QMiniFont",      "QDockWidgetTitle",
    "QMdiSubWindowTitleBar",
};

}  // namespace

QFont SerifFont(int pixelSize)
{
    QFont font;
    UseSerifFace(font);
    font.setPixelSize(pixelSize);
    return font;
}

void UseSerifFace(QFont& font)
{
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
}

void UseJapaneseSerifFace(QFont& font)
{
    font.setFamilies({QString::fromUtf8("ＭＳ　Ｐ明朝"), QStringLiteral("MS PMincho"),
                      QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho")});
}

void UseSerifFaceThroughout()
{
    // The desktop's own class fonts are taken first: setting the application's font drops them, and
    // their sizes are the desktop's to choose.
    QFont application = QApplication::font();
    std::vector<std::pair<const char*, QFont>> themed;
    for (const char* name : kThemedClasses) {
        QFont font = QApplication::font(name);
        if (font != application) {
            UseSerifFace(font);
            themed.emplace_back(name, font);
        }
    }
    UseSerifFace(application);
    QApplication::setFont(application);
    for (const auto& [name, font] : themed)
        QApplication::setFont(font, name);
}

}  // namespace larkspur
