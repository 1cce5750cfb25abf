// The soak: reads and writes of each mode through larkspur-cli against larkspur-sim in chaos mode,
// each run on a radio of its own with a seed of its own. Reports how many ended in success, every
// message with how often it came, hangs (a transfer that outlives all its time-outs), ports left
// open, output files written after a failure, and for every success whether the document and the
// radio agree. Goals: 0 hangs, 0 ports left open, 0 files after a failure, every success equal.
//
//   soak [--runs N] [--rate R] [--seed S] [--jobs J] [--kinds read,write] [--modes all,memory,menu]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/document/ChannelFile.h"
#include "model/document/Document.h"
#include "model/menu/MenuWalk.h"
#include "model/radio/CommandSet.h"
#include "tests/support/CliRun.h"
#include "tests/support/SimProcess.h"

namespace {

using namespace larkspur;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Settings {
    int runs = 200;
    double rate = 0.002;
    std::uint64_t seed = 1;
    int jobs = 2;
    std::vector<std::string> kinds{"read", "write"};
    std::vector<std::string> modes{"all", "memory", "menu"};
};

std::vector<std::string> SplitList(const std::string& text)
{
    std::vector<std::string> items;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty())
            items.push_back(item);
    return items;
}

std::optional<Settings> ParseArgs(int argc, char** argv)
{
    Settings s;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--runs")
            s.runs = std::atoi(value.c_str());
        else if (name == "--rate")
            s.rate = std::atof(value.c_str());
        else if (name == "--seed")
            s.seed = std::strtoull(value.c_str(), nullptr, 10);
        else if (name == "--jobs")
            s.jobs = std::max(1, std::atoi(value.c_str()));
        else if (name == "--kinds")
            s.kinds = SplitList(value);
        else if (name == "--modes")
            s.modes = SplitList(value);
        else
            return std::nullopt;
    }
    if (argc % 2 == 0 || s.runs < 1)
        return std::nullopt;
    return s;
}

// Every channel in use with both sides, named, alternating HF and 430 MHz; menu values that differ
// from the defaults. `variant` makes a second document that differs in every channel and value.
Document SoakDocument(int variant)
{
    Document doc;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const long long hz =
            (channel % 2 == 0 ? 14'100'000LL + channel * 1000 : 440'000'000LL + channel * 12'500) +
            variant * 5000;
        char rx[64];
        char tx[64];
        std::snprintf(rx, sizeof rx, "0%03d%011lld400000000000006000000000SOAK%03d", channel, hz, channel);
        std::snprintf(tx, sizeof tx, "1%03d%011lld400000000000006000000000", channel, hz + 5000);
        doc.channels.SetRecord(channel, ChannelSide::Receive, rx);
        if (channel % 3 != 0 || channel >= kFirstScanEdgeChannel)
            doc.channels.SetRecord(channel, ChannelSide::Transmit, tx);
    }
    for (int bank = 0; bank < 2; ++bank) {
        MenuAddress at;
        int i = 0;
        do
            doc.menus.SetMenuValue(bank, at, std::to_string((i++ + bank + variant) % 9 + 1));
        while (NextMenuAddress(at, MenuWalkKind::Radio));
    }
    return doc;
}

std::optional<Document> LoadDocument(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    Document doc;
    ReadChannelFile(doc, in);
    return doc;
}

bool ModeHasChannels(const std::string& mode) { return mode != "menu"; }
bool ModeHasMenus(const std::string& mode) { return mode != "memory"; }

bool MenusEqual(const Document& a, const Document& b)
{
    for (int bank = 0; bank < 2; ++bank) {
        MenuAddress at;
        do
            if (a.menus.GetMenuValue(bank, at) != b.menus.GetMenuValue(bank, at))
                return false;
        while (NextMenuAddress(at, MenuWalkKind::Radio));
    }
    return true;
}

// A read's document against the radio it read: every channel as the read keeps it (the transmit
// side only where it differs, or for the program-scan channels), every menu value.
bool ReadEqualsRadio(const Document& read, const Document& radio, const std::string& mode)
{
    if (ModeHasChannels(mode)) {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            const std::string& rx = radio.channels.Record(channel, ChannelSide::Receive);
            std::string txAnswer = radio.channels.Record(channel, ChannelSide::Transmit);
            if (txAnswer.empty() && !rx.empty())
                txAnswer = "1" + rx.substr(1);
            const std::string expectedTx =
                !rx.empty() && IsSplitChannel(txAnswer, rx, channel) ? txAnswer : "";
            if (read.channels.Record(channel, ChannelSide::Receive) != rx ||
                read.channels.Record(channel, ChannelSide::Transmit) != expectedTx)
                return false;
        }
    }
    return !ModeHasMenus(mode) || MenusEqual(read, radio);
}

// The radio after a write against the document written.
bool RadioEqualsWritten(const Document& radio, const Document& written, const std::string& mode)
{
    if (ModeHasChannels(mode)) {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            const std::string rx = written.channels.GetField(channel, ChannelField::RxRecord);
            const std::string tx =
                rx.empty() ? "" : written.channels.GetField(channel, ChannelField::TxRecord);
            if (radio.channels.Record(channel, ChannelSide::Receive) != rx ||
                radio.channels.Record(channel, ChannelSide::Transmit) != tx)
                return false;
        }
    }
    return !ModeHasMenus(mode) || MenusEqual(radio, written);
}

// Whether the process has the file open.
bool Holds(const fs::path& process, const fs::path& file)
{
    std::error_code ec;
    for (const fs::directory_entry& fd : fs::directory_iterator(process / "fd", ec)) {
        std::error_code linkError;
        if (fs::read_symlink(fd.path(), linkError) == file)
            return true;
    }
    return false;
}

// The process group of a process, from /proc/PID/stat ("PID (name) S PPID PGRP ..."); -1 when gone.
pid_t GroupOf(const fs::path& process)
{
    std::ifstream in(process / "stat");
    const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream rest(stat.substr(close + 1));
    std::string state;
    pid_t parent = -1;
    pid_t group = -1;
    rest >> state >> parent >> group;
    return group;
}

// Ports left open once the program has exited. While the simulator still holds its terminal, the
// terminal is this run's alone: every other process that has it open counts, and so does its lock
// being taken. After a hang-up the simulator has let it go and its number may already serve
// another run (of this soak or of any other program), so then only what is left of the program's
// own process group counts.
int PortsLeftOpen(const std::string& device, pid_t simulator, pid_t program)
{
    const fs::path target(device);
    const fs::path simulatorProcess = fs::path("/proc") / std::to_string(simulator);
    const bool terminalIsOurs = Holds(simulatorProcess, target);
    int holders = 0;
    std::error_code ec;
    for (const fs::directory_entry& proc : fs::directory_iterator("/proc", ec)) {
        const std::string name = proc.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos || proc.path() == simulatorProcess)
            continue;
        if (terminalIsOurs ? Holds(proc.path(), target) : GroupOf(proc.path()) == program)
            ++holders;
    }
    if (terminalIsOurs) {
        const int probe = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (probe >= 0) {
            if (::flock(probe, LOCK_EX | LOCK_NB) != 0)
                ++holders;
            ::close(probe);
        }
    }
    return holders;
}

struct ProgramRun {
    pid_t pid = -1;
    int exitCode = -1;
    bool killed = false;  // still running at the limit
    std::string err;
};

// Runs larkspur-cli in a process group of its own, its standard error caught in a file, and kills
// it when it is still running at `limit`.
ProgramRun RunCli(const std::vector<std::string>& args, const fs::path& errFile,
                  std::chrono::milliseconds limit)
{
    ProgramRun run;
    test::SpawnOptions streams;
    streams.in = "/dev/null";
    streams.out = "/dev/null";
    streams.err = errFile.string();
    streams.ownProcessGroup = true;
    run.pid = test::SpawnProgram(LARKSPUR_CLI, args, streams);
    if (run.pid > 0) {
        int status = 0;
        const auto end = Clock::now() + limit;
        while (waitpid(run.pid, &status, WNOHANG) == 0) {
            if (Clock::now() >= end) {
                run.killed = true;
                ::kill(run.pid, SIGKILL);
                waitpid(run.pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    run.err = test::FileBytes(errFile);
    return run;
}

// What the program said, without its progress line ("Read 37% in 1.2 s").
std::vector<std::string> Messages(const std::string& err)
{
    std::vector<std::string> lines;
    std::stringstream in(err);
    std::string message;
    for (std::string line; std::getline(in, line);) {
        const bool progress = (line.rfind("Read ", 0) == 0 || line.rfind("Write ", 0) == 0) &&
                              line.find("% in ") != std::string::npos;
        if (progress)
            continue;
        if (line.empty()) {
            if (!message.empty())
                lines.push_back(message);
            message.clear();
            continue;
        }
        message += message.empty() ? line : " / " + line;
    }
    if (!message.empty())
        lines.push_back(message);
    return lines;
}

// The name of the fault on a chaos log line ("#812 MR0405; delay 2310 ms" is a delay).
std::string FaultName(const std::string& line)
{
    const std::size_t semi = line.find("; ");
    if (semi == std::string::npos)
        return {};
    const std::string rest = line.substr(semi + 2);
    for (const char* known : {"delay", "split", "drop", "stray bytes", "garbage", "hang-up", "burst"})
        if (rest.rfind(known, 0) == 0)
            return known;
    return rest;
}

// "MR0005; drop, MF; delay 2400 ms": each fault with its command; the bytes a fault added are left out.
std::string FaultSummary(const std::string& log)
{
    std::string summary;
    std::stringstream in(log);
    for (std::string line; std::getline(in, line);) {
        const std::size_t space = line.find(' ');
        const std::size_t semi = line.find("; ");
        const std::string name = FaultName(line);
        if (space == std::string::npos || semi == std::string::npos || semi < space)
            continue;
        const std::string command = line.substr(space + 1, semi - space);
        summary +=
            (summary.empty() ? "" : ", ") + command + " " + (name == "delay" ? line.substr(semi + 2) : name);
    }
    return summary;
}

struct Run {
    std::string kind;
    std::string mode;
    std::uint64_t seed = 0;
};

struct Outcome {
    bool success = false;
    bool hang = false;
    int portsLeftOpen = 0;
    bool fileAfterFailure = false;
    std::optional<bool> equal;  // for a success
    std::vector<std::string> messages;
    std::string faults;  // the chaos log
    double seconds = 0;
};

// The longest a transfer of the mode may take with every answer coming just before its time-out:
// beyond it the transfer hangs. Writes are their pauses; reads wait for answers.
std::chrono::milliseconds HangLimit(const Run& run)
{
    using std::chrono::seconds;
    if (run.kind == "write")
        return run.mode == "all" ? seconds(150) : run.mode == "memory" ? seconds(120) : seconds(60);
    return seconds(90);
}

Outcome PlayRun(const Settings& settings, const Run& run, const fs::path& folder, const fs::path& radioFile,
                const fs::path& writeFile)
{
    fs::create_directories(folder);
    const fs::path after = folder / "radio_after.lkp";
    const fs::path log = folder / "chaos.log";
    const fs::path out = folder / "out.lkp";
    const fs::path input = folder / "in.lkp";
    if (run.kind == "write")
        fs::copy_file(writeFile, input, fs::copy_options::overwrite_existing);
    const std::string inputBefore = run.kind == "write" ? test::FileBytes(input) : "";

    Outcome outcome;
    test::SimProcess sim(LARKSPUR_SIM,
                         {"--load", radioFile.string(), "--save", after.string(), "--chaos",
                          std::to_string(run.seed), "--chaos-rate", std::to_string(settings.rate),
                          "--chaos-log", log.string()},
                         (folder / "sim.stderr").string());
    if (sim.Path().empty()) {
        outcome.messages.push_back("(the simulator did not start)");
        return outcome;
    }
    std::vector<std::string> args{run.kind, "--port", sim.Path(), "--mode", run.mode};
    if (run.kind == "write")
        args.insert(args.end(), {"--yes", input.string()});
    else
        args.push_back(out.string());
    const auto start = Clock::now();
    const ProgramRun cli = RunCli(args, folder / "cli.stderr", HangLimit(run));
    outcome.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    outcome.hang = cli.killed;
    outcome.success = !cli.killed && cli.exitCode == 0;
    outcome.messages = Messages(cli.err);
    if (cli.killed)
        outcome.messages.push_back("(killed: still running at the hang limit)");
    outcome.portsLeftOpen = PortsLeftOpen(sim.Path(), sim.Pid(), cli.pid);
    sim.Stop();
    outcome.faults = test::FileBytes(log);

    if (!outcome.success) {
        // Nothing written after a failure: no output file, the input file as it was, nothing else.
        outcome.fileAfterFailure =
            fs::exists(out) || (run.kind == "write" && test::FileBytes(input) != inputBefore);
        return outcome;
    }
    const std::optional<Document> radio = LoadDocument(after);
    if (run.kind == "read") {
        const std::optional<Document> read = LoadDocument(out);
        outcome.equal = radio && read && ReadEqualsRadio(*read, *radio, run.mode);
    } else {
        const std::optional<Document> written = LoadDocument(input);
        outcome.equal = radio && written && RadioEqualsWritten(*radio, *written, run.mode);
    }
    return outcome;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<Settings> parsed = ParseArgs(argc, argv);
    if (!parsed) {
        std::fprintf(stderr, "usage: soak [--runs N] [--rate R] [--seed S] [--jobs J] [--kinds read,write] "
                             "[--modes all,memory,menu]\n");
        return 2;
    }
    const Settings& settings = *parsed;
    const fs::path scratch = fs::temp_directory_path() / ("larkspur_soak_" + std::to_string(getpid()));
    fs::create_directories(scratch);
    const fs::path radioFile = scratch / "radio.lkp";
    const fs::path writeFile = scratch / "write.lkp";
    {
        Document radio = SoakDocument(0);
        Document written = SoakDocument(1);
        if (!SaveChannelFile(radio, radioFile.string()) || !SaveChannelFile(written, writeFile.string())) {
            std::fprintf(stderr, "soak: cannot write the channel files in %s\n", scratch.c_str());
            return 1;
        }
    }

    std::vector<Run> runs;
    std::uint64_t seed = settings.seed;
    for (const std::string& kind : settings.kinds)
        for (const std::string& mode : settings.modes)
            for (int i = 0; i < settings.runs; ++i)
                runs.push_back({kind, mode, seed++});
    std::printf("soak: %zu runs (%d per kind and mode), chaos rate %g, seeds %llu to %llu, %d at a time\n",
                runs.size(), settings.runs, settings.rate, static_cast<unsigned long long>(settings.seed),
                static_cast<unsigned long long>(seed - 1), settings.jobs);
    std::fflush(stdout);

    std::vector<Outcome> outcomes(runs.size());
    std::atomic<std::size_t> next{0};
    std::mutex printing;
    const auto started = Clock::now();
    std::vector<std::thread> workers;
    for (int j = 0; j < settings.jobs; ++j)
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < runs.size(); i = next++) {
                const Run& run = runs[i];
                const fs::path folder = scratch / ("run" + std::to_string(i));
                outcomes[i] = PlayRun(settings, run, folder, radioFile, writeFile);
                const Outcome& o = outcomes[i];
                const bool keep =
                    o.hang || o.portsLeftOpen > 0 || o.fileAfterFailure || (o.equal && !*o.equal);
                {
                    const std::lock_guard lock(printing);
                    std::printf("%5zu %-5s %-6s seed %-6llu %6.1f s  %s%s", i + 1, run.kind.c_str(),
                                run.mode.c_str(), static_cast<unsigned long long>(run.seed), o.seconds,
                                o.success ? (o.equal.value_or(false) ? "ok, equal" : "ok, NOT EQUAL")
                                          : (o.messages.empty() ? "failed" : o.messages.front().c_str()),
                                keep ? "  (kept: " : "");
                    if (keep)
                        std::printf("%s)", folder.c_str());
                    std::printf("  [%s]\n", FaultSummary(o.faults).c_str());
                    std::fflush(stdout);
                }
                if (!keep)
                    fs::remove_all(folder);
            }
        });
    for (std::thread& worker : workers)
        worker.join();

    // The report, by kind and mode.
    std::printf("\n%-6s %-7s %5s %8s %6s %10s %11s %9s %8s\n", "kind", "mode", "runs", "success", "hangs",
                "ports open", "files after", "equal", "mean s");
    std::map<std::string, int> messageCounts;
    std::map<std::string, int> faultCounts;
    int hangs = 0, portsOpen = 0, filesAfter = 0, unequal = 0, successes = 0;
    for (const std::string& kind : settings.kinds) {
        for (const std::string& mode : settings.modes) {
            int n = 0, ok = 0, hang = 0, open = 0, after = 0, equal = 0;
            double seconds = 0;
            for (std::size_t i = 0; i < runs.size(); ++i) {
                if (runs[i].kind != kind || runs[i].mode != mode)
                    continue;
                const Outcome& o = outcomes[i];
                ++n;
                ok += o.success;
                hang += o.hang;
                open += o.portsLeftOpen > 0;
                after += o.fileAfterFailure;
                equal += o.equal.value_or(false);
                seconds += o.seconds;
                for (const std::string& m : o.messages)
                    ++messageCounts[kind + " " + mode + ": " + m];
                std::stringstream faults(o.faults);
                for (std::string line; std::getline(faults, line);)
                    if (const std::string name = FaultName(line); !name.empty())
                        ++faultCounts[name];
            }
            std::printf("%-6s %-7s %5d %8d %6d %10d %11d %5d/%-3d %8.1f\n", kind.c_str(), mode.c_str(), n, ok,
                        hang, open, after, equal, ok, n ? seconds / n : 0.0);
            hangs += hang;
            portsOpen += open;
            filesAfter += after;
            unequal += ok - equal;
            successes += ok;
        }
    }
    std::printf("\nFaults applied by the chaos radio:\n");
    for (const auto& [name, count] : faultCounts)
        std::printf("  %6d  %s\n", count, name.c_str());
    std::printf("\nMessages (runs that showed each):\n");
    for (const auto& [message, count] : messageCounts)
        std::printf("  %6d  %s\n", count, message.c_str());
    std::printf(
        "\nTotal: %zu runs, %d successes, %d hangs, %d with a port left open, %d with a file written after "
        "a failure, %d successes not equal to the radio; %.0f s\n",
        runs.size(), successes, hangs, portsOpen, filesAfter, unequal,
        std::chrono::duration<double>(Clock::now() - started).count());
    std::error_code ec;
    bool kept = false;
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch, ec))
        kept = kept || entry.path().filename().string().rfind("run", 0) == 0;
    if (kept)
        std::printf("Runs that missed a goal are kept in %s\n", scratch.c_str());
    else
        fs::remove_all(scratch);
    const bool goalsMet = hangs == 0 && portsOpen == 0 && filesAfter == 0 && unequal == 0;
    return goalsMet ? 0 : 1;
}
