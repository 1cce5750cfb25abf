// Writes the seed corpus of every fuzz target from the test fixtures: make_fuzz_seeds OUT FILE.lkp...
// puts each target's seeds into OUT/<target>/, made from the channel files named: the files
// themselves, a radio holding them answering a read, their channels on the clipboard and as typed
// frequencies, their menu values, their channels as a CSV list; and the argument lists of the
// programs' manual pages.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/ReadAnswers.h"
#include "model/document/ChannelFile.h"
#include "model/document/Document.h"
#include "model/document/DocumentLifecycle.h"
#include "model/edit/ClipboardOps.h"
#include "model/interchange/ChannelCsv.h"
#include "model/memory/FrequencyRules.h"
#include "model/menu/MenuStore.h"
#include "model/menu/MenuWalk.h"
#include "model/radio/ReadEngine.h"
#include "sim/RadioContents.h"
#include "sim/RadioModel.h"
#include "tests/support/VirtualTransferLine.h"

using namespace larkspur;
namespace fs = std::filesystem;

namespace {

// Numbers the seeds with one counter across all targets, starting at 1, so names never repeat
// within a run. A failed write throws, and main reports it and exits with 1.
class SeedWriter {
public:
    explicit SeedWriter(fs::path root) : root_(std::move(root)) {}

    void Write(const std::string& target, const std::string& bytes)
    {
        const fs::path folder = root_ / target;
        // create_directories makes any missing folders and accepts ones that already exist.
        fs::create_directories(folder);
        std::ofstream out(folder / ("seed-" + std::to_string(++count_)), std::ios::binary);
        out << bytes;
        if (!out)
            throw std::runtime_error("cannot write a seed into " + folder.string());
    }

private:
    fs::path root_;
    int count_ = 0;
};

// Keeps only the low 8 bits. For example, 300 becomes 44.
std::string Byte(unsigned value) { return std::string(1, static_cast<char>(value & 0xFF)); }

// A length byte and the text (cut to 255 bytes).
std::string Counted(std::string_view text)
{
    // The text is cut to 255 bytes so its length fits the single leading byte that FuzzInput::Text
    // reads.
    text = text.substr(0, 255);
    return Byte(static_cast<unsigned>(text.size())) + std::string(text);
}

// Reads the whole file in binary, so the seed holds its exact bytes.
std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A read of the radio holding the document, recorded as the read engine's target takes its input;
// `noiseAt` puts a few bytes of line noise in front of that answer (0: none), and `lineShape` is the
// byte that splits answers into pieces.
std::string RecordedRead(const Document& contents, TransferMode mode, std::size_t noiseAt, unsigned lineShape)
{
    RadioModel radio;
    LoadRadioContents(radio, contents);
    // Opens with the header described in ReadAnswers.h: the mode byte, then the line-shape byte.
    std::string recording = Byte(static_cast<unsigned>(mode)) + Byte(lineShape);
    std::size_t writes = 0;
    test::VirtualTransferLine line([&](std::string_view bytes) {
        std::string answer;
        // The model radio answers each write from the engine, and the pieces it returns are joined
        // into one answer.
        for (const std::string& sent : radio.receive(bytes))
            answer += sent;
        // `writes` counts from 1, so a `noiseAt` of 0 never matches and adds no noise.
        if (++writes == noiseAt)
            answer = "\x7f?" + answer;
        // Each answer is recorded as an at-once record with zero delay, in the record form the
        // read engine's target takes.
        recording += Byte(fuzz::kAnswerAtOnce) + Counted(answer);
        return answer;
    });
    Document doc;
    ReadEngine engine(doc, line);
    // The engine is bound to the line before Start. The recording returned holds whatever the
    // callback appended by the time Start returns.
    line.Bind(engine);
    line.Start(mode);
    return recording;
}

// Turns 11 digits of Hz into MHz text, dropping leading zeros but keeping one digit. "00145500000"
// becomes "145.500000", and "00000030000" becomes "0.030000". Any other length is returned
// unchanged.
std::string MhzText(std::string_view hz)
{
    if (hz.size() != 11)
        return std::string(hz);
    std::string whole(hz.substr(0, 5));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    return whole + "." + std::string(hz.substr(5));
}

void SeedsOf(const Document& doc, const std::string& fileBytes, SeedWriter& seeds)
{
    seeds.Write("channel_file_fuzz", fileBytes);

    for (const TransferMode mode : {TransferMode::All, TransferMode::Memory, TransferMode::Menu})
        seeds.Write("read_engine_fuzz", RecordedRead(doc, mode, 0, 0));
    seeds.Write("read_engine_fuzz", RecordedRead(doc, TransferMode::Memory, 20, 0));
    // Line shape 3 | (1 << 3) gives pieces of 3 bytes with a gap of one unit, which is 10 ms.
    seeds.Write("read_engine_fuzz", RecordedRead(doc, TransferMode::Menu, 0, 3 | (1 << 3)));

    std::ostringstream csv;
    WriteChannelCsv(doc.channels, FrequencyRuleInputs{}, csv);
    // The CSV target takes a flags byte first, so a 0 byte leads the list.
    seeds.Write("channel_csv_fuzz", Byte(0) + csv.str());

    // Follows the flags byte 0 with one counted value per address of every bank, in the radio walk
    // order that CheckCapacities also uses.
    std::string menus = Byte(0);
    for (int bank = 0; bank < kMenuBanks; ++bank) {
        MenuAddress at;
        do {
            menus += Counted(doc.menus.GetMenuValue(bank, at));
        } while (NextMenuAddress(at, MenuWalkKind::Radio));
    }
    seeds.Write("menu_values_fuzz", menus);

    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!doc.channels.InUse(channel))
            continue;
        // The clipboard seed is laid out as the channel's high and low bytes, a flags byte of 0,
        // the copied channel, and a closing NUL.
        seeds.Write("clipboard_data_fuzz", Byte(channel >> 8) + Byte(channel) + Byte(0) +
                                               CopyChannel(doc, channel) + std::string(1, '\0'));
        const std::string frequency = doc.channels.GetField(channel, ChannelField::Frequency);
        const std::string mode = doc.channels.GetField(channel, ChannelField::Mode);
        const std::string step = doc.channels.GetField(channel, ChannelField::Step);
        const std::string offset = doc.channels.GetField(channel, ChannelField::Offset);
        // The last character of the field is taken as a digit index, and an empty field gives 0.
        const unsigned modeIndex = mode.empty() ? 0 : static_cast<unsigned>(mode.back() - '0');
        const unsigned stepIndex = step.empty() ? 0 : static_cast<unsigned>(step.back() - '0');
        // The step byte is raised by 2 because the target subtracts 2. A step index of 5 becomes
        // byte 7, and 7 % 14 - 2 gives back 5. The shift byte is 1, and the offset is cut to 6
        // characters.
        seeds.Write("frequency_fuzz", Byte(0) + Byte(modeIndex) + Byte(stepIndex + 2) + Byte(1) +
                                          Counted(offset.substr(0, 6)) + MhzText(frequency));
    }
}

// The first byte is the index into the option sets of cli_args_fuzz, and index 5 is the empty set.
// Arguments are joined with NULs and no trailing NUL, so SplitAtNul gives back exactly these
// lists.
void ArgumentSeeds(SeedWriter& seeds)
{
    const std::vector<std::pair<unsigned, std::vector<std::string>>> lists = {
        {0, {"--type", "682", "backup.lkp", "japan.lkp"}},
        {1, {"--base", "backup.lkp", "repeaters.csv", "new.lkp"}},
        {2, {"backup.lkp", "--pdf", "out.pdf"}},
        {3, {"--port", "/tmp/rq880", "--speed=57600", "--mode", "memory", "backup.lkp"}},
        {4, {"--port", "COM1", "--mode", "all", "--", "--odd.lkp"}},
        {5, {"--load", "tests/fixtures/field_day.lkp", "--link", "/tmp/rq880", "--garbage", "\\x00\\xff;"}},
        {5, {"--burst", "ID=TY600;", "--silent", "3", "--delay", "50", "--scanning"}},
    };
    for (const auto& [known, args] : lists) {
        std::string bytes = Byte(known);
        for (std::size_t i = 0; i < args.size(); ++i)
            bytes += (i ? std::string(1, '\0') : std::string()) + args[i];
        seeds.Write("cli_args_fuzz", bytes);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // At least an output folder and one channel file are needed. Otherwise the program prints the
    // usage line and exits with 2.
    if (argc < 3) {
        std::cerr << "usage: make_fuzz_seeds OUT FILE.lkp...\n";
        return 2;
    }
    try {
        SeedWriter seeds(argv[1]);
        for (int i = 2; i < argc; ++i) {
            Document doc;
            // Each file is read into a new document, as channel_file_fuzz does, so the seeds start
            // from the same state.
            NewDocument(doc);
            const std::string bytes = Slurp(argv[i]);
            std::istringstream in(bytes);
            ReadChannelFile(doc, in);
            SeedsOf(doc, bytes, seeds);
        }
        // The file of a new, untouched document is added as one more channel file seed.
        Document fresh;
        NewDocument(fresh);
        std::ostringstream empty;
        WriteChannelFile(fresh, empty);
        seeds.Write("channel_file_fuzz", empty.str());
        ArgumentSeeds(seeds);
    } catch (const std::exception& error) {
        std::cerr << "make_fuzz_seeds: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
