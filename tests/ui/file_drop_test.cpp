// Files dropped on the main window and File > Recent Files: a channel file dropped opens after the
// save question, a channel list dropped is imported through its report, anything else is refused
// while it is dragged; the recent files are the last eight opened or saved, newest first, kept in
// the settings, greyed when gone, and each opens as Open does.
#include "link/settings/RecentFiles.h"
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

#include <functional>
#include <optional>
#include <vector>

namespace larkspur {
namespace {

using test::PromptKind;

const QByteArray kList = "Location,Name,Frequency,Duplex,Offset,Mode\r\n7,DROP,145.600000,-,0.600000,FM\r\n";

class FileDropTest : public test::MainWindowFixture {
protected:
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

// A drag of `urls` over `target` with Copy offered, entered and, when the target takes it, dropped;
// the command the drop starts runs once the drop is over.
bool Drop(QWidget* target, const QList<QUrl>& urls, Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction)
{
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(20, 20), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    // Never a move: the file stays where it was.
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPointF(20, 20), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    QCoreApplication::processEvents();
    return true;
}

TEST_F(FileDropTest, AChannelFileOpensAfterTheSaveQuestionAndAListIsImported)
{
    const QString lkp = ChannelFile(QStringLiteral("club.lkp"));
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
        {"a channel file on the grid", [&] { return window; }, {QUrl::fromLocalFile(lkp)},
         {{PromptKind::YesNoCancel, PromptAnswer::No}},
         [&] {
             EXPECT_EQ(Opened(), lkp.toStdString());
             EXPECT_FALSE(Doc().Changed());
         }},
        {"a channel file on the comment box", [&] { return comment; }, {QUrl::fromLocalFile(upper)},
         {{PromptKind::YesNoCancel, PromptAnswer::No}},
         [&] {
             EXPECT_EQ(Opened(), upper.toStdString());
             EXPECT_EQ(Window().commentEdit()->text().toStdString(), Doc().Comment());
         }},
        {"a channel file, the save question cancelled", [&] { return window; }, {QUrl::fromLocalFile(lkp)},
         {{PromptKind::YesNoCancel, PromptAnswer::Cancel}},
         [&] {
             EXPECT_EQ(Opened(), kUntitled);
             EXPECT_TRUE(Doc().Changed());
         }},
        {"a channel list", [&] { return window; }, {QUrl::fromLocalFile(csv)},
         {{PromptKind::Report, PromptAnswer::Ok}},
         [&] {
             EXPECT_EQ(Doc().channels.Record(7, ChannelSide::Receive).substr(39), "DROP");
             EXPECT_EQ(Opened(), kUntitled);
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
    EXPECT_TRUE(QFile::exists(lkp));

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

TEST_F(FileDropTest, ARecentFileOpensAsOpenDoesWithTheSaveQuestionFirst)
{
    const QString first = ChannelFile(QStringLiteral("first.lkp"));
    const QString second = ChannelFile(QStringLiteral("second.lkp"));
    EXPECT_TRUE(Window().fileCommands().openFile(first));
    EXPECT_TRUE(Window().fileCommands().openFile(second));
    Edit([](Document& d) { d.SetComment("unsaved"); });

    // Cancel keeps the changed document; No opens the file chosen.
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::Cancel);
    RecentItems().at(1)->trigger();
    EXPECT_EQ(Opened(), second.toStdString());
    EXPECT_EQ(Doc().Comment(), "unsaved");
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::No);
    RecentItems().at(1)->trigger();
    EXPECT_EQ(Opened(), first.toStdString());
    EXPECT_FALSE(Doc().Changed());
    EXPECT_EQ(prompts.Texts(), (QStringList{SavePromptText(), SavePromptText()}));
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

}  // namespace
}  // namespace larkspur
