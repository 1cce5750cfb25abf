// The real prompts: caption, icon and buttons of each message box, and the channel-file dialogs'
// filter, default extension, folder and name, their columns and the size the user gave them. A timer
// plays the user on the shown window.
#include "ui/common/Prompts.h"
#include "model/channeleditor/EditorState.h"
#include "model/radio/TransferIo.h"
#include "tests/support/WhenShown.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TempSettings.h"
#include "ui/main/FileCommands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace larkspur {
namespace {

using test::WhenShown;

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

// The file dialog as the user finds it: its size, and whether each column of its detailed view shows
// whole, wide enough for the header and for every listed entry.
struct FileDialogLook {
    QSize size;
    bool ownDialog = false;
    bool everyColumnShows = false;
};

// Opens the open or save dialog on `folder`, looks at it once its entries are listed, lets `user` act
// on it and cancels it.
FileDialogLook LookAtFileDialog(bool save, const QString& folder,
                                const std::function<void(QFileDialog&)>& user = {})
{
    FileDialogLook look;
    WhenShown([&](QWidget& window) {
        auto* dialog = qobject_cast<QFileDialog*>(&window);
        ASSERT_NE(dialog, nullptr);
        look.size = dialog->size();
        look.ownDialog = dialog->testOption(QFileDialog::DontUseNativeDialog) &&
                         dialog->viewMode() == QFileDialog::Detail;
        auto* view = dialog->findChild<QTreeView*>();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) > 0; }, 5000));
        const QHeaderView& header = *view->header();
        int shown = 0;
        look.everyColumnShows = true;
        for (int i = 0; i < header.count(); ++i) {
            if (header.isSectionHidden(i))
                continue;
            ++shown;
            // The names are as long as they are; the other columns show their whole texts.
            const int needed = i == 0 ? header.sectionSizeHint(i)
                                      : std::max(header.sectionSizeHint(i),
                                                 static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(i));
            const bool whole = header.sectionViewportPosition(i) >= 0 &&
                               header.sectionViewportPosition(i) + header.sectionSize(i) <= view->viewport()->width();
            if (!whole || header.sectionSize(i) < needed) {
                ADD_FAILURE() << "column " << i << " " << header.sectionSize(i) << " of " << needed
                              << " pixels at " << header.sectionViewportPosition(i) << " in "
                              << view->viewport()->width();
                look.everyColumnShows = false;
            }
        }
        EXPECT_EQ(shown, 4);  // Name, Size, Type, Date Modified
        if (user)
            user(*dialog);
        dialog->reject();
    });
    const auto answer = save ? CurrentPrompts().askSaveFileName(folder, QString())
                             : CurrentPrompts().askOpenFileName(folder, QString());
    EXPECT_FALSE(answer.has_value());
    return look;
}

TEST(RealPrompts, FileDialogsShowEveryColumnAndKeepTheSizeTheUserGaveThem)
{
    test::TempSettings store;
    QTemporaryDir folder;
    QFile file(folder.filePath("field day at the club house.lkp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // At first the dialog opens where every column shows, and only a size the user gives it is kept.
    const FileDialogLook first = LookAtFileDialog(false, folder.path());
    EXPECT_TRUE(first.ownDialog);
    EXPECT_TRUE(first.everyColumnShows);
    EXPECT_FALSE(store.Has("Window/FileDialogSize"));

    // Made larger in the open dialog, the save dialog opens at that size, and so on.
    LookAtFileDialog(false, folder.path(), [&first](QFileDialog& dialog) { dialog.resize(first.size + QSize(90, 60)); });
    EXPECT_EQ(store.Stored("Window/FileDialogSize"),
              QStringLiteral("%1,%2").arg(first.size.width() + 90).arg(first.size.height() + 60));
    EXPECT_EQ(LookAtFileDialog(true, folder.path()).size, first.size + QSize(90, 60));

    // A stored size that makes no sense opens the dialog as at first; one beyond the screen, at the
    // screen's size.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const struct {
        const char* stored;
        QSize expected;
    } cases[] = {{"abc", first.size},         {"700", first.size},      {"0,0", first.size},
                 {"-640,480", first.size},    {"640,480,1", first.size}, {"99999999,600", first.size},
                 {"20000,20000", screen}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store.Store("Window/FileDialogSize", c.stored);
        const FileDialogLook look = LookAtFileDialog(true, folder.path());
        EXPECT_EQ(look.size, c.expected);
    }
}

}  // namespace
}  // namespace larkspur
