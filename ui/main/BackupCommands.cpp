#include "ui/main/BackupCommands.h"

#include "model/document/Document.h"
#include "model/edit/RadioComparison.h"
#include "model/session/DocumentSession.h"
#include "ui/common/Prompts.h"
#include "ui/main/CompareCommands.h"
#include "ui/main/FileCommands.h"

#include <QCoreApplication>
#include <QFile>

namespace larkspur {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(larkspur::BackupCommands)
};

// The backup's parts taken into a copy of the document; nothing when the file cannot be opened (its
// message shown).
std::optional<Document> Opened(const BackupEntry& backup, const Document& current)
{
    Document out;
    if (const FileResult opened = OpenBackup(backup, current, out); !opened.Done()) {
        CurrentPrompts().error(FileReport(opened));
        return std::nullopt;
    }
    return out;
}

}  // namespace

bool BackupCommands::open(const BackupEntry& backup)
{
    if (!files_.savePrompt())
        return false;
    const std::optional<Document> radio = Opened(backup, session_.document());
    if (!radio)
        return false;
    // As the read it was made from: no file name, the caption names the radio, one step.
    const std::string typeBefore = session_.document().RadioType();
    session_.BeginRead();
    session_.ApplyRead(*radio, typeBefore, Replacement::Backup);
    NoticeChannelsThe1200UnitNeeds(session_.document());
    return true;
}

void BackupCommands::compare(const BackupEntry& backup)
{
    const Document& doc = session_.document();
    const std::optional<Document> radio = Opened(backup, doc);
    if (!radio)
        return;
    const QStringList lines = DifferenceTexts(CompareWithRadio(doc, *radio, backup.mode), doc.Market());
    const QString when = QString::fromStdString(backup.made.Text());
    const QString summary =
        lines.isEmpty() ? Words::tr("The document and the backup of %1 hold the same.").arg(when)
                        : Words::tr("%1 difference(s) between the document and the backup of %2, each from the "
                             "document's value to the backup's:")
                              .arg(QString::number(lines.size()), when);
    CurrentPrompts().showDifferences(summary, lines);
}

}  // namespace larkspur
