// Files dropped on the main window and File > Recent Files: a channel file dropped opens after the
// save question, a channel list dropped is imported through its report, anything else is refused
// while it is dragged; the recent files are the last eight opened or saved, newest first, kept in
// the settings, greyed when gone, and each opens as Open does. Every way of opening a file (Open,
// the command line, a drop, Recent Files) asks the same save question first.
#include "link/settings/RecentFiles.h"
#include "model/document/ChannelFile.h"
#include "model/history/DocumentContent.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ScopedEnvironment.h"
#include "ui/main/FileCommands.h"
#include "ui/main/FileDrop.h"
#include "ui/main/RecentFilesMenu.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

namespace larkspur {
namespace {

using test::PromptKind;

const QByteArray kList = "Location,Name,Frequency,Duplex,Offset,Mode\r\n7,DROP,145.600000,-,0.600000,FM\r\n";

class FileDropTest : public test::MainWindowFixture {
protected:
    // field_day.lkp holds channel 289 at 1294 MHz: the radio it belongs to has the 1200 MHz unit.
    FileDropTest() { test::TempSettings::Store("1200M", "1"); }
    // A copy of the sample channel file under `name`.
    QString ChannelFile(const QString& name)
    {
        const QString path = Path(name);
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(QStringLiteral(LARKSPUR_FIXTURES "/field_day.lkp"), path));
        return path;
    }
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return Path(name);
    }
    std::string Opened() { return Doc().FileName(); }
    // What opening the file at `path` gives: its contents under its name, unchanged.
    static DocumentContent ContentOfFile(const QString& path)
    {
        Document doc;
        std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
        EXPECT_TRUE(ReadChannelFile(doc, in));
        return ContentOf(doc);
    }
    static std::string FileText(const QString& path)
    {
        std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The items of File > Recent Files as the File menu shows them when it opens.
    QList<QAction*> RecentItems()
    {
        QMenu* file = Window().menuBar()->findChild<QMenu*>(QStringLiteral("File1"));
        emit file->aboutToShow();
        QList<QAction*> items;
        for (QAction* action : Window().recentFiles()->menu()->actions())
            items << action;
        return items;
    }
    QStringList RecentCaptions()
    {
        QStringList captions;
        for (QAction* item : RecentItems())
            captions << item->text();
        return captions;
    }
};

// A drag of `urls` over `target` as the window system sends it: entered, moved over and, when the
// target takes it, dropped; the command the drop starts runs once the drop is over. Shift is held, so
// that where Move is offered Qt proposes it: the target must make the drop a copy itself.
bool Drop(QWidget* target, const QList<QUrl>& urls, Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction)
{
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(20, 20), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    // Never a move: the program the file comes from would delete it once it is dropped.
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    for (const QPoint at : {QPoint(21, 20), QPoint(30, 24)}) {
        // Qt sends each move with the action the enter (or the last move) took, already accepted;
        // the target may still refuse it.
        QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        move.setDropAction(enter.dropAction());
        move.accept();
        QCoreApplication::sendEvent(target, &move);
        EXPECT_TRUE(move.isAccepted());
        EXPECT_EQ(move.dropAction(), Qt::CopyAction);
    }
    QDropEvent drop(QPointF(30, 24), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    QCoreApplication::processEvents();
    return true;
}

TEST_F(FileDropTest, AChannelFileOnTheCommentBoxOpensAndAListIsImported)
{
    const QString upper = ChannelFile(QStringLiteral("CLUB2.LKP"));
    const QString csv = WriteFile(QStringLiteral("repeaters.csv"), kList);
    struct Case {
        const char* what;
        std::function<QWidget*()> target;  // the widget the window system gives the drag to
        QList<QUrl> urls;
        std::vector<std::pair<PromptKind, PromptAnswer>> prompts;
        std::function<void()> check;
    };
    QWidget* window = &Window();
    QWidget* comment = Window().commentEdit();
    const Case cases[] = {
        // A file taken by the comment box's drop goes to the window all the same.
        {"a channel file on the comment box", [&] { return comment; }, {QUrl::fromLocalFile(upper)},
         {{PromptKind::YesNoCancel, PromptAnswer::No}},
         [&] {
             EXPECT_EQ(Opened(), upper.toStdString());
             EXPECT_EQ(ContentOf(Doc()), ContentOfFile(upper));
             EXPECT_FALSE(Doc().Changed());
             EXPECT_EQ(Window().commentEdit()->text().toStdString(), Doc().Comment());
         }},
        {"a channel list", [&] { return window; }, {QUrl::fromLocalFile(csv)},
         {{PromptKind::Report, PromptAnswer::Ok}},
         [&] {
             EXPECT_EQ(Doc().channels.Record(7, ChannelSide::Receive).substr(39), "DROP");
             EXPECT_EQ(Opened(), kUntitled);
             EXPECT_EQ(Doc().Comment(), "unsaved");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare([](Document& d) { d.SetFileName(kUntitled); });
        Edit([](Document& d) { d.SetComment("unsaved"); });
        for (const auto& [kind, answer] : c.prompts)
            prompts.Expect(kind, answer);
        EXPECT_TRUE(Drop(c.target(), c.urls));
        EXPECT_TRUE(prompts.Done());
        c.check();
        prompts.ClearShown();
    }
}

TEST_F(FileDropTest, OtherDragsAreRefusedQuietlyAndTextStaysTheBoxs)
{
    const QString lkp = ChannelFile(QStringLiteral("club.lkp"));
    const QString text = WriteFile(QStringLiteral("notes.txt"), "145.500");
    const QString csv = WriteFile(QStringLiteral("repeaters.csv"), kList);
    const struct {
        const char* what;
        QList<QUrl> urls;
        Qt::DropActions offered;
    } refused[] = {
        {"another kind of file", {QUrl::fromLocalFile(text)}, Qt::CopyAction},
        {"a file without extension", {QUrl::fromLocalFile(Path(QStringLiteral("club")))}, Qt::CopyAction},
        {"a folder", {QUrl::fromLocalFile(files.path())}, Qt::CopyAction},
        {"two files", {QUrl::fromLocalFile(lkp), QUrl::fromLocalFile(csv)}, Qt::CopyAction},
        {"a file on the web", {QUrl(QStringLiteral("https://example.org/club.lkp"))}, Qt::CopyAction},
        {"a channel file that can only be moved", {QUrl::fromLocalFile(lkp)}, Qt::MoveAction},
    };
    Edit([](Document& d) { d.SetComment("unsaved"); });
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        for (QWidget* target : {static_cast<QWidget*>(&Window()), static_cast<QWidget*>(Window().commentEdit())})
            EXPECT_FALSE(Drop(target, r.urls, r.offered));
    }
    {
        // A channel file while a modal window waits for its answer.
        QDialog modal(&Window());
        modal.setModal(true);
        modal.show();
        EXPECT_FALSE(Drop(&Window(), {QUrl::fromLocalFile(lkp)}));
    }
    EXPECT_TRUE(prompts.Shown().empty());
    EXPECT_EQ(Doc().Comment(), "unsaved");

    // Text dropped on the comment box goes into it.
    QMimeData data;
    data.setText(QStringLiteral(" 73"));
    QLineEdit* comment = Window().commentEdit();
    comment->setCursorPosition(comment->text().size());
    QDragEnterEvent enter(QPoint(60, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(comment, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(60, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(comment, &drop);
    EXPECT_TRUE(comment->text().contains(QStringLiteral("73"))) << comment->text().toStdString();
    EXPECT_EQ(Doc().Comment(), comment->text().toStdString());
}

TEST_F(FileDropTest, DroppedFilesAreTakenByTheirExtension)
{
    const struct {
        QString path;
        DroppedFileKind kind;
    } cases[] = {
        {QStringLiteral("/home/ann/club.lkp"), DroppedFileKind::ChannelFile},
        {QStringLiteral("/home/ann/CLUB.Lkp"), DroppedFileKind::ChannelFile},
        {QStringLiteral("/home/ann/list.csv"), DroppedFileKind::ChannelList},
        {QStringLiteral("/home/ann/LIST.CSV"), DroppedFileKind::ChannelList},
        {QStringLiteral("/home/ann/club.lkp.bak"), DroppedFileKind::None},
        {QStringLiteral("/home/ann/lkp"), DroppedFileKind::None},
        {QStringLiteral("/home/ann/notes.txt"), DroppedFileKind::None},
    };
    for (const auto& c : cases) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(c.path)});
        const DroppedFile file = DroppedFileOf(data);
        EXPECT_EQ(file.kind, c.kind) << c.path.toStdString();
        EXPECT_EQ(file.path, c.kind == DroppedFileKind::None ? QString() : c.path) << c.path.toStdString();
    }
}

TEST_F(FileDropTest, RecentFilesAreTheLastEightOpenedOrSavedNewestFirst)
{
    EXPECT_TRUE(RecentItems().isEmpty());
    EXPECT_FALSE(Window().recentFiles()->menu()->menuAction()->isEnabled());

    // Nine files opened in turn (by Open, the command line, a drop), one saved under a new name, and
    // the first opened again.
    std::vector<QString> paths;
    for (int i = 1; i <= 9; ++i)
        paths.push_back(ChannelFile(QStringLiteral("file%1.lkp").arg(i)));
    prompts.ExpectOpenFile(paths[0]);
    Trigger("Open1");
    EXPECT_TRUE(Window().fileCommands().openCommandLine(paths[1]));
    EXPECT_TRUE(Drop(&Window(), {QUrl::fromLocalFile(paths[2])}));
    for (std::size_t i = 3; i < paths.size(); ++i)
        EXPECT_TRUE(Window().fileCommands().openFile(paths[i]));
    const QString saved = Path(QStringLiteral("saved & kept.lkp"));
    prompts.ExpectSaveFile(saved);
    Trigger("Save2");
    EXPECT_TRUE(Window().fileCommands().openFile(paths[8]));
    EXPECT_TRUE(prompts.Done());

    // Each by its name and folder, an "&" of the name shown as it is; the home folder as "~".
    const QString folder = files.path();
    const QStringList expected{"&1 file9.lkp  [" + folder + "]",
                               "&2 saved && kept.lkp  [" + folder + "]",
                               "&3 file8.lkp  [" + folder + "]",
                               "&4 file7.lkp  [" + folder + "]",
                               "&5 file6.lkp  [" + folder + "]",
                               "&6 file5.lkp  [" + folder + "]",
                               "&7 file4.lkp  [" + folder + "]",
                               "&8 file3.lkp  [" + folder + "]"};
    EXPECT_EQ(RecentCaptions(), expected);
    EXPECT_EQ(RecentItems().at(1)->toolTip(), saved);
    {
        test::ScopedEnvironment home("HOME", QFileInfo(folder).absolutePath().toStdString());
        EXPECT_EQ(RecentCaptions().front(), "&1 file9.lkp  [~/" + QFileInfo(folder).fileName() + "]");
        home.set(folder.toStdString());
        EXPECT_EQ(RecentCaptions().front(), "&1 file9.lkp  [~]");
    }
    EXPECT_EQ(test::TempSettings::Stored(QStringLiteral("RecentFiles/File1")), paths[8]);
    EXPECT_EQ(test::TempSettings::Stored(QStringLiteral("RecentFiles/File2")), saved);
    EXPECT_EQ(LoadRecentFiles().size(), kRecentFileCount);
    EXPECT_TRUE(Window().recentFiles()->menu()->menuAction()->isEnabled());

    // A file gone since shows greyed; the others stay offered.
    ASSERT_TRUE(QFile::remove(paths[6]));
    const QList<QAction*> items = RecentItems();
    ASSERT_EQ(items.size(), kRecentFileCount);
    for (int i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->isEnabled(), i != 3) << i;
}

TEST_F(FileDropTest, AChosenRecentFileOpensAndComesFirst)
{
    const QString first = ChannelFile(QStringLiteral("first.lkp"));
    const QString second = ChannelFile(QStringLiteral("second.lkp"));
    EXPECT_TRUE(Window().fileCommands().openFile(first));
    EXPECT_TRUE(Window().fileCommands().openFile(second));
    RecentItems().at(1)->trigger();
    EXPECT_EQ(Opened(), first.toStdString());
    EXPECT_EQ(RecentItems().front()->toolTip(), first);

    // A file gone between the menu's opening and the choice is told as any file that cannot be opened.
    QAction* gone = RecentItems().at(1);
    ASSERT_TRUE(QFile::remove(second));
    prompts.ClearShown();
    prompts.Expect(PromptKind::Error);
    gone->trigger();
    EXPECT_EQ(Opened(), first.toStdString());
    ASSERT_FALSE(prompts.Texts().isEmpty());
    EXPECT_TRUE(prompts.Texts().front().startsWith(FileOpenError()));
}

TEST_F(FileDropTest, EveryWayOfOpeningAsksTheSaveQuestionFirst)
{
    const QString file = ChannelFile(QStringLiteral("club.lkp"));
    const QString kept = Path(QStringLiteral("kept.lkp"));
    const DocumentContent inFile = ContentOfFile(file);
    EXPECT_TRUE(Window().fileCommands().openFile(file));  // now among the recent files
    struct Way {
        const char* name;
        std::function<void()> open;
        bool asks;  // the command line opens before anything can have been changed: it never asks
        bool dialog;
    };
    const Way ways[] = {
        {"File > Open", [&] { Trigger("Open1"); }, true, true},
        {"a drop", [&] { EXPECT_TRUE(Drop(&Window(), {QUrl::fromLocalFile(file)})); }, true, false},
        {"File > Recent Files",
         [&] {
             const QList<QAction*> items = RecentItems();
             const auto item = std::find_if(items.begin(), items.end(),
                                            [&](QAction* recent) { return recent->toolTip() == file; });
             ASSERT_NE(item, items.end());
             (*item)->trigger();
         },
         true, false},
        {"the command line", [&] { Window().fileCommands().openCommandLine(file); }, false, false},
    };
    enum class SaveDialog { None, Saved, Cancelled };
    struct Answer {
        const char* name;
        std::optional<PromptAnswer> reply;  // to the save question; none: the document is unchanged
        SaveDialog saveAs;                  // the Save As that Yes brings
        bool opens;
    };
    const Answer answers[] = {
        {"an unchanged document", std::nullopt, SaveDialog::None, true},
        {"Cancel", PromptAnswer::Cancel, SaveDialog::None, false},
        {"No", PromptAnswer::No, SaveDialog::None, true},
        {"Yes, saved", PromptAnswer::Yes, SaveDialog::Saved, true},
        {"Yes, the save dialog cancelled", PromptAnswer::Yes, SaveDialog::Cancelled, false},
    };
    for (const Way& way : ways) {
        for (const Answer& answer : answers) {
            if (!way.asks && answer.reply)
                continue;
            SCOPED_TRACE(std::string(way.name) + ", " + answer.name);
            QFile::remove(kept);
            Prepare([](Document& d) {
                d.SetFileName(kUntitled);
                d.SetComment("before");
            });
            if (answer.reply)
                Edit([](Document& d) { d.SetComment("unsaved"); });
            const DocumentContent before = ContentOf(Doc());
            if (answer.reply)
                prompts.Expect(PromptKind::YesNoCancel, *answer.reply);
            if (answer.saveAs != SaveDialog::None)
                prompts.ExpectSaveFile(answer.saveAs == SaveDialog::Saved ? std::optional(kept) : std::nullopt);
            if (way.dialog && answer.opens)
                prompts.ExpectOpenFile(file);
            prompts.ClearShown();

            way.open();

            EXPECT_TRUE(prompts.Done());
            if (answer.reply) {
                ASSERT_FALSE(prompts.Texts().isEmpty());
                EXPECT_EQ(prompts.Texts().front(), SavePromptText());
            }
            if (answer.opens) {
                EXPECT_EQ(Opened(), file.toStdString());
                EXPECT_EQ(ContentOf(Doc()), inFile);
                EXPECT_FALSE(Doc().Changed());
                EXPECT_EQ(Window().windowTitle(), "LARKSPUR [" + file + "]");
            } else {
                EXPECT_EQ(Opened(), kUntitled);
                EXPECT_EQ(ContentOf(Doc()), before);
                EXPECT_TRUE(Doc().Changed());
            }
            EXPECT_EQ(QFile::exists(kept), answer.saveAs == SaveDialog::Saved);
            if (answer.saveAs == SaveDialog::Saved) {
                EXPECT_NE(FileText(kept).find("\r\nunsaved\r\n"), std::string::npos);
            }
        }
    }
}

}  // namespace
}  // namespace larkspur
