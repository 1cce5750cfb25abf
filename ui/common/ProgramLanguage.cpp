#include "ui/common/ProgramLanguage.h"

#include "link/language/LanguageChoice.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace larkspur {
namespace {

struct Installed {
    QString language = QStringLiteral("en");
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Installed& Current()
{
    static Installed installed;
    return installed;
}

// A translator for `file` in `folder`, installed; nullptr when there is no such catalogue.
std::unique_ptr<QTranslator> Install(const QString& file, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace

bool SpeakLanguage(const QString& language)
{
    Installed& current = Current();
    // Removing a translator tells every window (LanguageChange) before the new one is installed.
    current.program.reset();
    current.qt.reset();
    current.language = QStringLiteral("en");
    if (language == QLatin1String("en") || !ProgramLanguages().contains(language))
        return language == QLatin1String("en");
    current.program = Install(QStringLiteral("larkspur_") + language, QStringLiteral(":/i18n"));
    current.qt =
        Install(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!current.program) {
        // Qt's buttons in one language around texts in another would be worse than English alone.
        current.qt.reset();
        return false;
    }
    current.language = language;
    return true;
}

QString SpokenLanguage() { return Current().language; }

void SpeakChosenLanguage()
{
    SpeakLanguage(ChooseLanguage(LoadLanguageSetting(), DesktopLanguages(ProcessEnvironment())));
}

QString NativeLanguageName(const QString& language)
{
    if (language == QLatin1String("es"))
        return QStringLiteral("Español");
    if (language == QLatin1String("de"))
        return QStringLiteral("Deutsch");
    if (language == QLatin1String("fr"))
        return QStringLiteral("Français");
    if (language == QLatin1String("ja"))
        return QStringLiteral("日本語");
    return QStringLiteral("English");
}

}  // namespace larkspur
