// The window program started in each of its languages: its menus and messages speak that language,
// English shows today's texts unchanged, and no menu offers one accelerator twice.
#include "tests/support/MainWindowFixture.h"
#include "tests/support/SpokenLanguage.h"

#include <QMenu>
#include <QMenuBar>
#include <map>

namespace larkspur {
namespace {

using test::PromptKind;

class Languages : public test::MainWindowFixture {};

// The accelerator of a menu text, upper case; a null character for none.
QChar Accelerator(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toUpper();
        ++i;
    }
    return {};
}

// "File1: 'S' on both &Save and &Sort" for each accelerator a menu offers twice.
QStringList TwiceOffered(const QWidget& menu, const QList<QAction*>& actions)
{
    std::map<QChar, QString> seen;
    QStringList twice;
    for (const QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QChar key = Accelerator(action->text());
        if (key.isNull())
            continue;
        if (const auto [at, fresh] = seen.emplace(key, action->text()); !fresh)
            twice << QStringLiteral("%1: '%2' on both %3 and %4")
                         .arg(menu.objectName(), QString(key), at->second, action->text());
    }
    return twice;
}

TEST_F(Languages, TheWindowSpeaksEachLanguageAndItsMenusKeepTheirAcceleratorsApart)
{
    const struct {
        const char* language;
        const char* fileMenu;
        const char* savePrompt;  // the first line of the question before unsaved changes are dropped
    } cases[] = {
        {"en", "&File", "Data is changed."},
        {"es", "&Archivo", "Los datos han cambiado."},
        {"de", "&Datei", "Die Daten wurden geändert."},
        {"fr", "&Fichier", "Les données ont été modifiées."},
        {"ja", "ファイル(&F)", "データが変更されています。"},
    };
    for (const auto& c : cases) {
        test::SpokenLanguageScope spoken(c.language);
        MainWindow window(std::make_unique<RegionDialog>());
        const QMenu* file = window.menuBar()->findChild<QMenu*>(QStringLiteral("File1"));
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->title(), QString::fromUtf8(c.fileMenu)) << c.language;
        EXPECT_EQ(window.menuBar()->actions().value(0), file->menuAction()) << c.language;

        window.session().Apply(EditStep{Plain("Edit"), "", std::nullopt},
                               [](Document& doc) { doc.SetComment("club"); });
        prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::Cancel);
        window.findChild<QAction*>(QStringLiteral("New1"))->trigger();
        EXPECT_EQ(prompts.Texts().value(0).section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(c.savePrompt))
            << c.language;
        prompts.ClearShown();

        QStringList twice = TwiceOffered(*window.menuBar(), window.menuBar()->actions());
        for (const QMenu* menu : window.findChildren<QMenu*>())
            twice << TwiceOffered(*menu, menu->actions());
        EXPECT_TRUE(twice.isEmpty()) << c.language << ": " << twice.join(QStringLiteral("; ")).toStdString();
    }
}

TEST_F(Languages, EnglishShowsTheProgramsOwnTexts)
{
    // Every menu item of the English window is the text it has always been: the source texts themselves.
    test::SpokenLanguageScope spoken("en");
    MainWindow window(std::make_unique<RegionDialog>());
    const struct {
        const char* item;
        const char* caption;
    } items[] = {
        {"Open1", "&Open..."},  {"ReadAll1", "&All"},         {"MemorySort1", "Memory channel &Sort..."},
        {"Exit1", "E&xit"},     {"CompareRadio1", "&Compare With Radio\u2026"},
        {"SwitchLanguage1", "Switch Application &Language..."},
    };
    for (const auto& i : items)
        EXPECT_EQ(window.findChild<QAction*>(QString::fromLatin1(i.item))->text(), QString::fromUtf8(i.caption));
}

}  // namespace
}  // namespace larkspur
