// Every text of every window fits its control in every language: each label's, button's, check box's,
// option button's, group box title's, tab's and menu item's text, measured with the control's own
// font, against the room the control gives it. A failure names the window, the control and the text.
#include "ui/common/ReportDialog.h"
#include "ui/main/ImportReport.h"
#include "ui/main/AboutBox.h"
#include "ui/main/BackupsWindow.h"
#include "ui/main/LanguageDialog.h"
#include "ui/main/SplashScreen.h"
#include "ui/memory/ChannelEditor.h"
#include "ui/memory/FindDialog.h"
#include "ui/memory/SortDialog.h"
#include "ui/menu/MenuPage.h"
#include "ui/radio/AssignDeviceDialog.h"
#include "ui/radio/ReadWindow.h"
#include "ui/radio/WriteWindow.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/SpokenLanguage.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QStackedLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolButton>
#include <QTimer>

namespace larkspur {
namespace {

// The text as drawn: accelerator marks taken out, "&&" shown as "&".
QString Shown(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

int TextWidth(const QWidget& control, const QString& text)
{
    int widest = 0;
    for (const QString& line : Shown(text).split(QLatin1Char('\n')))
        widest = std::max(widest, control.fontMetrics().horizontalAdvance(line));
    return widest;
}

// The room a button's text has: within the push button's frame, beside the check box's or option
// button's indicator.
int TextRoom(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.rect = button.rect();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button))
        contents = QStyle::SE_RadioButtonContents;
    return button.style()->subElementRect(contents, &option, &button).width();
}

// The controls of `window` itself, not of the windows it owns, that the window shows as it stands.
template <typename Control>
QList<Control*> ControlsOf(QWidget& window)
{
    QList<Control*> controls;
    for (Control* control : window.findChildren<Control*>())
        if (control->window() == &window && control->isVisibleTo(&window))
            controls << control;
    return controls;
}

// "ChannelEditor Label9 'Fréq. tonalité': 92 px of text in 88 px" for each text of `window` that does
// not fit.
QStringList Clipped(QWidget& window)
{
    QStringList clipped;
    const auto report = [&](const QWidget& control, const QString& text, int needed, int room) {
        if (needed > room)
            clipped << QStringLiteral("%1 %2 '%3': %4 px of text in %5 px")
                           .arg(window.objectName(), control.objectName(), Shown(text))
                           .arg(needed)
                           .arg(room);
    };
    for (const QLabel* label : ControlsOf<QLabel>(window)) {
        if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
            continue;
        report(*label, label->text(), TextWidth(*label, label->text()), label->contentsRect().width());
    }
    for (const QLabel* label : ControlsOf<QLabel>(window))
        if (label->wordWrap() && !label->text().isEmpty() && label->heightForWidth(label->width()) > label->height())
            report(*label, label->text(), label->heightForWidth(label->width()), label->height());
    for (const QAbstractButton* button : ControlsOf<QAbstractButton>(window)) {
        const auto* tool = qobject_cast<const QToolButton*>(button);
        if (button->text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
            continue;
        report(*button, button->text(), TextWidth(*button, button->text()), TextRoom(*button));
    }
    for (const QGroupBox* group : ControlsOf<QGroupBox>(window))
        report(*group, group->title(), TextWidth(*group, group->title()) + 2 * group->fontMetrics().averageCharWidth(),
               group->width());
    // A text that fits its control may still lie under the control beside it: no two controls of one
    // parent overlap.
    QList<QWidget*> parents = ControlsOf<QWidget>(window);
    parents << &window;
    for (const QWidget* parent : parents) {
        const QLayout* layout = parent->layout();
        if (qobject_cast<const QBoxLayout*>(layout) || qobject_cast<const QGridLayout*>(layout) ||
            qobject_cast<const QFormLayout*>(layout) || qobject_cast<const QStackedLayout*>(layout))
            continue;  // these layouts never overlap what they place
        QList<const QWidget*> placed;
        for (const QObject* child : parent->children())
            if (const auto* control = qobject_cast<const QWidget*>(child);
                control && !control->isWindow() && control->isVisibleTo(&window) &&
                (qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control) ||
                 qobject_cast<const QComboBox*>(control) || qobject_cast<const QLineEdit*>(control) ||
                 qobject_cast<const QAbstractSpinBox*>(control)))
                placed << control;
        for (qsizetype i = 0; i < placed.size(); ++i)
            for (qsizetype j = i + 1; j < placed.size(); ++j)
                if (placed[i]->geometry().intersects(placed[j]->geometry()))
                    clipped << QStringLiteral("%1 %2 overlaps %3").arg(window.objectName(), placed[i]->objectName(),
                                                                      placed[j]->objectName());
    }
    for (const QHeaderView* header : ControlsOf<QHeaderView>(window)) {
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            const QString text = header->model()->headerData(section, header->orientation()).toString();
            if (!text.isEmpty() && !header->isSectionHidden(section))
                report(*header, text, TextWidth(*header, text) + margins, header->sectionSize(section));
        }
    }
    for (const QTabBar* tabs : ControlsOf<QTabBar>(window))
        for (int i = 0; i < tabs->count(); ++i)
            report(*tabs, tabs->tabText(i), TextWidth(*tabs, tabs->tabText(i)), tabs->tabRect(i).width());
    return clipped;
}

// Each item's text against its place in the menu, the menu laid out as it opens.
QStringList ClippedMenuItems(QMenu& menu)
{
    QStringList clipped;
    menu.ensurePolished();
    menu.adjustSize();
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        const int needed = TextWidth(menu, action->text());
        const int room = menu.actionGeometry(action).width();
        if (needed > room)
            clipped << QStringLiteral("%1 '%2': %3 px of text in %4 px")
                           .arg(menu.objectName(), Shown(action->text()))
                           .arg(needed)
                           .arg(room);
    }
    return clipped;
}

class TextFit : public test::MainWindowFixture {};

TEST_F(TextFit, EveryTextFitsItsControlInEveryLanguage)
{
    for (const char* language : test::kProgramLanguages) {
        test::SpokenLanguageScope spoken(language);
        MainWindow window(std::make_unique<RegionDialog>());
        window.show();
        QStringList clipped;
        const auto check = [&](QWidget& shown) {
            shown.show();
            QApplication::processEvents();
            clipped << Clipped(shown);
            if (&shown != &window)
                shown.hide();
        };
        // The read and write windows start their transfer when shown: they are measured as laid out.
        const auto measure = [&](QWidget& laidOut) {
            laidOut.ensurePolished();
            clipped << Clipped(laidOut);
        };
        check(window);
        for (QMenu* menu : window.findChildren<QMenu*>())
            clipped << ClippedMenuItems(*menu);
        // The Menu page on a row of each kind of control: choices, a list, DTMF memories, a call sign.
        window.pages()->setCurrentWidget(window.menuPage());
        for (int row : {1, 30, 52, 67, 86}) {
            window.menuPage()->selectRow(row);
            clipped << Clipped(window);
        }
        window.pages()->setCurrentWidget(window.memoryPage());

        ChannelEditor& editor = *window.channelEditor();
        for (int channel : {0, 10, 290}) {
            editor.loadChannel(channel);
            check(editor);
        }
        measure(*window.readWindow());
        measure(*window.writeWindow());
        check(*window.sortDialog());
        check(*window.backupsWindow());
        check(*window.findDialog());
        check(*window.aboutBox());
        RegionDialog region;
        check(region);
        SplashScreen splash;
        splash.closeTimer()->stop();
        check(splash);
        LanguageDialog languages;
        check(languages);
        ReportDialog report(QStringLiteral("summary"), {}, ReportUse::ConfirmImport);
        check(report);
        ReportDialog placedReport(QString(), {}, ReportUse::ConfirmImport);
        placedReport.offerChoice(ListPlaceLabel(), ListPlaceChoices(100), 0,
                                 [](int) { return ReportContent{QStringLiteral("summary"), {}, true}; });
        check(placedReport);
        ReportDialog differences(QStringLiteral("summary"), {}, ReportUse::ShowDifferences);
        check(differences);
        AssignDeviceDialog assign(1, [] { return std::vector<SerialDevice>{}; });
        check(assign);
        window.hide();
        EXPECT_TRUE(clipped.isEmpty()) << language << ":\n" << clipped.join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace
}  // namespace larkspur
