#include "cli/DocumentLoad.h"

#include "model/document/Document.h"
#include "model/document/DocumentLifecycle.h"
#include "cli/Subcommands.h"

namespace larkspur::cli {

void StartDocument(Document& doc, std::string_view typeCode, bool unit1200)
{
    doc.SetRadioType(typeCode);
    doc.unit1200 = unit1200;
    NewDocument(doc);
}

int ParseDocumentArgs(std::string_view command, const std::vector<std::string>& args, std::size_t files,
                      std::string_view filesHint, CliArgs& parsed, Document& doc,
                      const std::vector<std::string_view>& extra)
{
    std::vector<std::string_view> known{"--type", "--unit1200"};
    known.insert(known.end(), extra.begin(), extra.end());
    std::string error;
    if (!ParseCliArgs(args, known, parsed, error))
        return UsageError(command, error);
    if (parsed.positional.size() != files)
        return UsageError(command, "needs " + std::string(filesHint));
    RadioOptions radio;
    if (!ReadRadioOptions(parsed, radio, error))
        return UsageError(command, error);
    StartDocument(doc, radio.type, radio.unit1200);
    return 0;
}

}  // namespace larkspur::cli
