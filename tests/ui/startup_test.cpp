// Start-up: the region window on a first run (before the splash), the splash and the about window.
#include "ui/main/AboutBox.h"
#include "ui/main/SplashScreen.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ScopedEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace larkspur {
namespace {

using test::TempSettings;

class FirstRun : public test::MainWindowFixture {
protected:
    // Built with true, this fixture shows the region window, recorded as "SetupForm", when the
    // main window is first made.
    FirstRun() : MainWindowFixture(true) {}
};

TEST_F(FirstRun, RegionWindowComesBeforeTheSplashAndItsChoiceIsStored)
{
    bool mainVisibleDuringSplash = true;
    // One handler serves both modals: the region window gets Europe, the unit box and OK. Any
    // other modal, the splash here, records whether the main window was visible while it ran.
    onModal = [&](QDialog& dialog) {
        if (auto* setup = qobject_cast<RegionDialog*>(&dialog)) {
            setup->europeButton()->setChecked(true);
            setup->unitCheckBox()->setChecked(true);
            setup->okButton()->click();
            return dialog.result();
        }
        mainVisibleDuringSplash = Window().isVisible();
        return int(QDialog::Accepted);
    };
    MainWindow& window = Window();
    window.showAtStart({});

    EXPECT_EQ(shownModal, (std::vector<QString>{"SetupForm", "WelcomeForm"}));
    EXPECT_FALSE(mainVisibleDuringSplash);
    EXPECT_TRUE(window.isVisible());
    // Choosing Europe stores type E20 and the unit box stores "1"; the port and speed are stored
    // at their first-run values, COM1 and 9600bps.
    EXPECT_EQ(TempSettings::Stored("Type"), "E20");
    EXPECT_EQ(TempSettings::Stored("1200M"), "1");
    EXPECT_EQ(TempSettings::Stored("CommPort"), "COM1");
    EXPECT_EQ(TempSettings::Stored("CommSpeed"), "9600bps");
    EXPECT_FALSE(TempSettings::Stored("Path").isEmpty());
    EXPECT_EQ(window.document().RadioType(), "E20");
    EXPECT_TRUE(window.document().Unit1200());
    EXPECT_TRUE(Item("Com11")->isChecked());
    EXPECT_TRUE(Item("N9600bps1")->isChecked());
    EXPECT_TRUE(Item("N1200MHzUnit1")->isChecked());
    EXPECT_FALSE(window.document().Changed());
    window.hide();
}

TEST_F(FirstRun, RegionWindowClosedByItsCloseBoxTakesTheButtonsAsTheyStand)
{
    // The window is closed through its close box, not OK, yet the checked Japan button is still
    // stored as F82 and the unchecked unit as "0".
    onModal = [](QDialog& dialog) {
        auto& setup = dynamic_cast<RegionDialog&>(dialog);
        setup.japanButton()->setChecked(true);
        setup.show();
        setup.close();
        return setup.result();
    };
    Window();
    EXPECT_EQ(TempSettings::Stored("Type"), "F82");
    EXPECT_EQ(TempSettings::Stored("1200M"), "0");
    EXPECT_FALSE(Item("N1200MHzUnit1")->isChecked());
}

TEST_F(FirstRun, RegionWindowOffersTheMarketOfTheDesktopsLocaleFirst)
{
    const struct {
        const char* lang;
        const char* checked;  // the button checked when the window comes up
        const char* type;     // stored when the user just presses OK
    } cases[] = {
        {"ja_JP.UTF-8", "RadioButton4", "F82"}, {"es_ES.UTF-8", "RadioButton3", "E10"},
        {"de_DE.UTF-8", "RadioButton2", "E20"}, {"es_MX.UTF-8", "RadioButton1", "600"},
        {"C.UTF-8", "RadioButton1", "600"},
    };
    // LC_ALL and LC_MESSAGES take precedence over LANG in the POSIX locale lookup, so both are
    // unset to let LANG alone choose the market.
    test::ScopedEnvironment all("LC_ALL"), messages("LC_MESSAGES"), lang("LANG");
    all.unset();
    messages.unset();
    for (const auto& c : cases) {
        lang.set(c.lang);
        // Each case clears the stored type so that LoadSettings runs the region window again.
        TempSettings::Store("Type", "");
        QString checked;
        // The handler only notes which button was preselected and accepts unchanged. The stored
        // type is therefore the locale's default: both es_MX and C fall back to the first button,
        // "600".
        onModal = [&](QDialog& dialog) {
            for (auto* button : dialog.findChildren<QRadioButton*>())
                if (button->isChecked())
                    checked = button->objectName();
            return int(QDialog::Accepted);
        };
        RegionDialog dialog;
        const UserSettings settings = LoadSettings([&] {
            RunModal(dialog);
            return dialog.choice();
        });
        EXPECT_EQ(checked, c.checked) << c.lang;
        EXPECT_EQ(TempSettings::Stored("Type"), c.type) << c.lang;
        EXPECT_EQ(settings.radioType, c.type) << c.lang;
    }
}

TEST_F(FirstRun, MissingUnitFlagAsksAgainAndReplacesTheStoredType)
{
    // A stored type whose 1200M flag is missing brings up the region window again, and only that
    // window. Spain's E10 then replaces "682" in the settings and in the document.
    TempSettings::Store("Type", "682");
    onModal = [](QDialog& dialog) {
        dynamic_cast<RegionDialog&>(dialog).spainButton()->setChecked(true);
        return int(QDialog::Accepted);
    };
    Window();
    EXPECT_EQ(shownModal, std::vector<QString>{"SetupForm"});
    EXPECT_EQ(TempSettings::Stored("Type"), "E10");
    EXPECT_EQ(Window().document().RadioType(), "E10");
}

class StoredSettings : public test::MainWindowFixture {};

TEST_F(StoredSettings, NoRegionWindowAndTheStoredPortIsChecked)
{
    // Stored in the "\\.\COM12" device form, the port still checks only item Com121; the loop
    // confirms that every other port from 1 to kComPortCount stays unchecked.
    TempSettings::Store("CommPort", "\\\\.\\COM12");
    TempSettings::Store("CommSpeed", "57600bps");
    MainWindow& window = Window();
    EXPECT_TRUE(shownModal.empty());
    for (int port = 1; port <= kComPortCount; ++port) {
        const QByteArray name = "Com" + QByteArray::number(port) + "1";
        EXPECT_EQ(Item(name.constData())->isChecked(), port == 12) << name.constData();
    }
    EXPECT_TRUE(Item("N57600bps1")->isChecked());
    EXPECT_FALSE(Item("N9600bps1")->isChecked());
    EXPECT_EQ(window.windowTitle(), "LARKSPUR [Untitled]");
}

// The splash runs its own loop here, shortened: it must end by itself, and once closed early its
// timer must not fire into a later showing.
TEST(Splash, ClosesItselfAndAnEarlyCloseStopsItsTimer)
{
    SplashScreen splash;
    EXPECT_EQ(splash.displayTime(), 2000);
    // The default 2000 ms wait is cut to 30. The 25 ms lower bound leaves room for timer
    // coarseness while still proving that the splash waited rather than closing at once.
    splash.setDisplayTime(30);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(RunModal(splash), int(QDialog::Accepted));
    EXPECT_GE(clock.elapsed(), 25);
    EXPECT_FALSE(splash.isVisible());

    // Closing the splash early must stop its timer, otherwise it could fire into a later showing.
    splash.show();
    splash.close();
    EXPECT_FALSE(splash.closeTimer()->isActive());
    EXPECT_EQ(splash.windowTitle(), "Welcome");
}

TEST(AboutBox, EnterPressesTheDefaultOkButton)
{
    AboutBox about;
    EXPECT_EQ(about.windowTitle(), "About LARKSPUR");
    EXPECT_EQ(about.versionLabel()->text(), "Version 1.00");
    // Enter is posted so that it arrives after exec() has started. The 2000 ms reject only ends
    // the loop if Enter did nothing, and exec() then returns Rejected, failing the check.
    QTimer::singleShot(0, &about, [&about] {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&about, &enter);
    });
    QTimer::singleShot(2000, &about, &QDialog::reject);  // only if Enter did nothing
    EXPECT_EQ(about.exec(), int(QDialog::Accepted));
}

}  // namespace
}  // namespace larkspur
