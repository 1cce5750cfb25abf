// The real prompts: caption, icon and buttons of each message box, and the channel-file dialogs'
// filter, default extension, folder and name. A timer plays the user on the shown window.
#include "ui/common/Prompts.h"
#include "model/memory/EditorState.h"
#include "model/radio/TransferIo.h"
#include "tests/support/QtPrinters.h"
#include "ui/main/FileCommands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace larkspur {
namespace {

// Runs `user` on the modal window once it is up.
void WhenShown(std::function<void(QWidget&)> user)
{
    QTimer::singleShot(0, [user = std::move(user)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            ADD_FAILURE() << "no modal window shown";
            return;
        }
        user(*modal);
    });
}

TEST(RealPrompts, MessageBoxesCarryCaptionIconAndButtons)
{
    // Each box shows its text under the caption, with its icon and buttons; a question returns the
    // button clicked, a message returns once it is closed.
    struct Case {
        std::function<std::optional<PromptAnswer>()> ask;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton click;
        std::optional<PromptAnswer> expected;
    };
    Prompts& prompts = CurrentPrompts();
    const auto message = [](std::function<void()> show) {
        return [show = std::move(show)]() -> std::optional<PromptAnswer> {
            show();
            return std::nullopt;
        };
    };
    const Case cases[] = {
        {message([&] { prompts.inform("i"); }), "i", QMessageBox::Information, QMessageBox::Ok,
         QMessageBox::Ok, std::nullopt},
        {message([&] { prompts.warn("w"); }), "w", QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok,
         std::nullopt},
        {message([&] { prompts.error("e"); }), "e", QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok,
         std::nullopt},
        {[&] { return prompts.askYesNo("q"); }, "q", QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, PromptAnswer::Yes},
        {[&] { return prompts.askYesNo("q"); }, "q", QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::No, PromptAnswer::No},
        {[&] { return prompts.askYesNoCancel("s"); }, "s", QMessageBox::Warning,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel, PromptAnswer::Cancel},
        {[&] { return prompts.askYesNoCancel("s"); }, "s", QMessageBox::Warning,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No, PromptAnswer::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        bool seen = false;
        WhenShown([&](QWidget& window) {
            auto* box = qobject_cast<QMessageBox*>(&window);
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->windowTitle(), "LARKSPUR");
            EXPECT_EQ(box->text(), c.text);
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(box->standardButtons(), c.buttons);
            box->button(c.click)->click();
        });
        EXPECT_EQ(c.ask(), c.expected);
        EXPECT_TRUE(seen);
    }
}

TEST(RealPrompts, QuestionsAreAnsweredNeverDismissed)
{
    // Every question of the program. Those of only Yes and No stay up through Escape and the close
    // box until a button is clicked; those with Cancel take Escape and the close box as Cancel.
    enum class Dismiss { Escape, Close };
    struct Case {
        QString text;
        bool withCancel;
    };
    const Case cases[] = {
        {QString::fromLatin1(kChangeChannelQuestion), false},
        {QString::fromLatin1(kCloseQuestion), false},
        {QString::fromUtf8(kWriteQuestion.data(), qsizetype(kWriteQuestion.size())), false},
        {NoChannelDataQuestion(FileResult{}), false},
        {QStringLiteral("/dev/ttyUSB0 is in use.\n\nAssign /dev/ttyUSB0 to COM1 all the same?"), false},
        {SavePromptText(), true},
    };
    Prompts& prompts = CurrentPrompts();
    for (const Case& c : cases)
        for (const Dismiss dismiss : {Dismiss::Escape, Dismiss::Close}) {
            SCOPED_TRACE(c.text.toStdString());
            SCOPED_TRACE(dismiss == Dismiss::Escape ? "Escape" : "close box");
            bool stayedUp = false;
            WhenShown([&](QWidget& window) {
                auto* box = qobject_cast<QMessageBox*>(&window);
                ASSERT_NE(box, nullptr);
                if (dismiss == Dismiss::Escape)
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    box->close();
                QApplication::processEvents();
                stayedUp = box->isVisible();
                if (stayedUp)
                    box->button(QMessageBox::Yes)->click();
            });
            const PromptAnswer answer = c.withCancel ? prompts.askYesNoCancel(c.text) : prompts.askYesNo(c.text);
            EXPECT_EQ(stayedUp, !c.withCancel);
            EXPECT_EQ(answer, c.withCancel ? PromptAnswer::Cancel : PromptAnswer::Yes);
        }
}

TEST(RealPrompts, ChannelFileDialogs)
{
    QTemporaryDir folder;
    const QString chosen = folder.filePath("club.lkp");
    for (bool save : {true, false}) {
        WhenShown([&](QWidget& window) {
            auto* dialog = qobject_cast<QFileDialog*>(&window);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "LARKSPUR");
            EXPECT_EQ(dialog->nameFilters(), QStringList{"LARKSPUR Files(*.lkp)"});
            EXPECT_EQ(dialog->defaultSuffix(), "lkp");
            EXPECT_EQ(dialog->directory().absolutePath(), folder.path());
            EXPECT_EQ(dialog->acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
            if (save) {
                dialog->selectFile("typed");  // a name without extension gets ".lkp"
                QMetaObject::invokeMethod(dialog, "accept");
            } else {
                dialog->reject();
            }
        });
        const auto answer = save ? CurrentPrompts().askSaveFileName(folder.path(), chosen)
                                 : CurrentPrompts().askOpenFileName(folder.path(), "*.lkp");
        if (save)
            EXPECT_EQ(answer.value_or(QString()), folder.filePath("typed.lkp"));
        else
            EXPECT_FALSE(answer.has_value());
    }
}

}  // namespace
}  // namespace larkspur
