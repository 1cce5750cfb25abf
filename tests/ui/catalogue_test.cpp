// The catalogues of the window program, each against its English source texts: every text translated
// and finished, its placeholders, its accelerator, its line breaks and its leading and trailing blanks
// kept.
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace larkspur {
namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "obsolete", "vanished" or empty
};

std::vector<Message> ReadCatalogue(const QString& language)
{
    QFile file(QStringLiteral(LARKSPUR_FIXTURES "/../../translations/larkspur_%1.ts").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            messages.push_back({context, xml.readElementText(), {}, {}});
        } else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The placeholders %1 ... %9 in order of their numbers, each as often as it appears.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// How many accelerator marks the text has: "&" before a character, "&&" being a plain "&".
int Accelerators(const QString& text)
{
    int marks = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&'))
            ++i;
        else
            ++marks;
    }
    return marks;
}

QString Leading(const QString& text)
{
    return text.left(text.size() - QString(text).remove(QRegularExpression(QStringLiteral("^\\s+"))).size());
}
QString Trailing(const QString& text)
{
    return text.right(text.size() - QString(text).remove(QRegularExpression(QStringLiteral("\\s+$"))).size());
}

TEST(Catalogues, EveryTextIsTranslatedWithItsPlaceholdersAcceleratorAndBlanks)
{
    std::vector<Message> english;
    for (const char* language : {"es", "de", "fr", "ja"}) {
        const std::vector<Message> messages = ReadCatalogue(QString::fromLatin1(language));
        ASSERT_FALSE(messages.empty()) << language;
        for (const Message& m : messages) {
            const std::string where = std::string(language) + " " + m.context.toStdString() + ": \"" +
                                      m.source.toStdString() + "\"";
            EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
            EXPECT_FALSE(m.translation.isEmpty()) << where << " has no translation";
            EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << where;
            EXPECT_EQ(Accelerators(m.translation), Accelerators(m.source)) << where;
            EXPECT_EQ(m.translation.count(QLatin1Char('\n')), m.source.count(QLatin1Char('\n'))) << where;
            EXPECT_EQ(Leading(m.translation), Leading(m.source)) << where;
            EXPECT_EQ(Trailing(m.translation), Trailing(m.source)) << where;
        }
        // Every catalogue has the same texts to translate.
        if (english.empty()) {
            english = messages;
            continue;
        }
        ASSERT_EQ(messages.size(), english.size()) << language;
        for (std::size_t i = 0; i < messages.size(); ++i)
            EXPECT_EQ(messages[i].source, english[i].source) << language;
    }
}

}  // namespace
}  // namespace larkspur
