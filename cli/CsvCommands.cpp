/*
 * Runs the csv-export and csv-import subcommands. Export opens a channel file in a
 * DocumentSession, builds its channels as CSV in a string, and sends the string to standard output
 * or replaces the output file's contents with it. Import opens an optional --base file into the
 * session, reads the CSV under that document's frequency rules, and prints the reader's warnings.
 * It then checks where --place puts the list and prints each channel in use that the list
 * replaces. Last, it applies the import as one session step and saves. Each failure prints one
 * line: the program name, the command and the reason.
 */
#include "cli/CsvCommands.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "cli/DocumentLoad.h"
#include "cli/Subcommands.h"
#include "model/document/ChannelFile.h"
#include "model/document/Document.h"
#include "model/document/DocumentLifecycle.h"
#include "model/session/DocumentSession.h"
#include "model/document/FileReplace.h"
#include "model/edit/DocumentRuleInputs.h"
#include "model/interchange/ChannelCsv.h"
#include "model/interchange/ChannelListPlacement.h"
#include "model/interchange/NameText.h"

namespace larkspur::cli {

namespace {

// The command line has no Menu page: its 9 kHz AM rule is that of Menu A.
constexpr int kRuleMenuBank = 0;

// Returns 1, the file-error exit code, so that callers can return the call directly.
int FileFailure(std::string_view command, const std::string& path, std::string_view why)
{
    std::cerr << kProgramName << ' ' << command << ": " << path << ": " << why << '\n';
    return 1;
}

// A channel file that cannot be opened, on the one line of these commands: the message and its reason.
int OpenFailure(std::string_view command, const FileResult& opened)
{
    // Only the first blank line of the report is joined with a space, keeping the message and its
    // reason on one line.
    std::string report = opened.Report();
    if (const std::size_t paragraph = report.find("\n\n"); paragraph != std::string::npos)
        report.replace(paragraph, 2, " ");
    std::cerr << kProgramName << ' ' << command << ": " << report << '\n';
    return 1;
}

std::string ChannelNumber(int channel)
{
    char text[8];
    // Three digits with leading zeros: 7 becomes "007" and 290 stays "290".
    std::snprintf(text, sizeof text, "%03d", channel);
    return text;
}

// Why the list does not fit where --place sends it, worded as the window words it.
std::string PlacementRefusalText(const ListPlacementResult& placed, const ListPlace& place)
{
    // The meaning of `fitting` depends on the refusal: how many fit from place.first before
    // channel 290, or how many of 000-289 are empty.
    const std::string channels = "the " + std::to_string(placed.regular) + " channel(s)";
    switch (placed.refusal) {
    case PlacementRefusal::PastProgramScan:
        return channels + " do not fit before the program-scan channels 290-299: from channel " +
               ChannelNumber(place.first) + " on, " + std::to_string(placed.fitting) + " fit";
    case PlacementRefusal::TooFewEmpty:
        return channels + " do not fit into the empty channels: " + std::to_string(placed.fitting) +
               " of the channels 000-289 are empty";
    case PlacementRefusal::ScanChannelInUse:
        return "the list's program-scan channel " + ChannelNumber(placed.channel) +
               " keeps its place, and that channel is in use";
    // None has no text; the caller asks for the text only after a refusal.
    case PlacementRefusal::None: break;
    }
    return {};
}

// "channel 002 "OLD" is replaced by line 2", or without the quotes for a channel without a name.
std::string ReplacedText(const ReplacedChannel& replaced, const Document& doc)
{
    // The name bytes are turned into UTF-8 by the document's market. An empty name leaves out the
    // quoted part.
    const std::string name = NameBytesToUtf8(doc.channels.GetField(replaced.channel, ChannelField::Name), doc.Market());
    return "channel " + ChannelNumber(replaced.channel) + (name.empty() ? "" : " \"" + name + "\"") +
           " is replaced by line " + std::to_string(replaced.line);
}

}  // namespace

int RunCsvExport(const std::vector<std::string>& args)
{
    CliArgs parsed;
    DocumentSession session;
    if (const int usage = ParseDocumentArgs("csv-export", args, 2,
                                            "IN.lkp and OUT.csv (- for standard output)", parsed, session))
        return usage;
    const std::string& inPath = parsed.positional[0];
    const std::string& outPath = parsed.positional[1];
    if (const FileResult opened = session.Open(inPath, OpenMenus::FromDefaults); !opened.Done())
        return OpenFailure("csv-export", opened);
    const Document& doc = session.document();
    std::ostringstream list;
    WriteChannelCsv(doc.channels, FrequencyRuleInputsOf(doc, kRuleMenuBank), list);
    if (outPath == "-") {
        std::cout << list.str();
        std::cout.flush();
        // Exit 1 when writing to standard output failed.
        return std::cout ? 0 : 1;
    }
    // The whole list or nothing, put in place as a channel file is.
    if (const std::error_code failure = ReplaceFileContents(outPath, list.str()))
        return FileFailure("csv-export", outPath, English(SaveFailureReason(failure, outPath)));
    return 0;
}

int RunCsvImport(const std::vector<std::string>& args)
{
    CliArgs parsed;
    DocumentSession session;
    if (const int usage =
            ParseDocumentArgs("csv-import", args, 2, "IN.csv and OUT.lkp", parsed, session, {"--base", "--place"}))
        return usage;
    // --place defaults to "list"; any text ParseListPlace does not accept is a usage error.
    const std::optional<ListPlace> place = ParseListPlace(parsed.Option("--place", "list"));
    if (!place)
        return UsageError("csv-import", "--place takes list, from:N (a channel, 0 to 299) or empty");
    const std::string& inPath = parsed.positional[0];
    const std::string& outPath = parsed.positional[1];
    const std::string base = parsed.Option("--base", "");
    // An option given with an empty value, as in "--base=", is a usage error; leaving out --base
    // is not.
    if (parsed.options.count("--base") && base.empty())
        return UsageError("csv-import", "--base needs a channel file");
    if (!base.empty()) {
        const FileResult opened = session.Open(base, OpenMenus::FromDefaults);
        // A base file without the .lkp ending gets its own message before the general open
        // failure.
        if (opened.error == FileError::WrongExtension)
            return FileFailure("csv-import", "--base " + base, "is no channel file: its name does not end in .lkp");
        if (!opened.Done())
            return OpenFailure("csv-import --base", opened);
    }

    std::error_code ec;
    // The error_code overload does not throw, so a missing path or a directory is reported here
    // before any open is tried.
    if (!std::filesystem::is_regular_file(inPath, ec))
        return FileFailure("csv-import", inPath, "is no file that can be read");
    // Binary mode, so the reader gets the bytes as they are on disk, with no line-ending
    // translation.
    std::ifstream in(inPath, std::ios::binary);
    if (!in)
        return FileFailure("csv-import", inPath, "cannot be read");
    ChannelCsvImport import = ReadChannelCsv(in, FrequencyRuleInputsOf(session.document(), kRuleMenuBank));
    // fileError is for the file as a whole; refused rows are kept in the import and reported
    // below.
    if (!import.fileError.empty())
        return FileFailure("csv-import", inPath, import.fileError);
    for (const std::string& line : ChannelCsvReport(import, "--unit1200 1 says the radio has it"))
        std::cerr << inPath << ": " << line << '\n';
    // Placement is checked against the channels before anything changes. On a refusal nothing is
    // applied and the output file is not written.
    const ListPlacementResult placed = PlaceChannelList(import, *place, session.document().channels);
    if (placed.refusal != PlacementRefusal::None)
        return FileFailure("csv-import", inPath, PlacementRefusalText(placed, *place) + "; nothing was imported");
    // Printed before the apply because ReplacedText reads the old names from the document; after
    // the apply they would be the new ones.
    for (const ReplacedChannel& replaced : ReplacedChannels(import, session.document().channels))
        std::cout << ReplacedText(replaced, session.document()) << '\n';

    // The whole import is applied as the single step ImportCsvStep.
    session.Apply(ImportCsvStep(), [&import](Document& doc) { ApplyChannelCsv(import, doc.channels); });
    if (const FileResult saved = session.Save(outPath); !saved.Done()) {
        std::cerr << saved.Report() << '\n';
        return 1;
    }
    // The file was saved even when rows were refused; exit 3 tells the caller that some were left
    // out.
    return import.AnyRefused() ? 3 : 0;
}

}  // namespace larkspur::cli
