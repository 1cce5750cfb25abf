/*
 * Runs one radio transfer from the command line on a Qt event loop. RunRadioTransfer makes a core
 * application if none exists and resolves --port and --speed into a serial target. It feeds the
 * runner's progress, error and finished signals into a progress report, and turns Ctrl-C into the
 * runner's cancel through a pipe. The engine then drives the runner until finished stops the loop,
 * and the result becomes the exit code, with a note on what a stopped read or write left behind.
 */
#include "cli/RadioTransfer.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "model/document/Document.h"
#include "cli/Subcommands.h"
#include "link/settings/PortResolution.h"
#include "link/settings/Settings.h"
#include "model/radio/ReadEngine.h"
#include "model/radio/ReadStop.h"
#include "link/transfer/TransferRunner.h"
#include "model/radio/WriteEngine.h"
#include "model/radio/WriteStop.h"
#include "model/memory/ChannelStore.h"
#include "model/memory/GridRows.h"

namespace larkspur::cli {

namespace {

using Clock = std::chrono::steady_clock;

// Unknown text gives nothing, which CheckLinkOptions turns into a usage fault.
std::optional<TransferMode> ModeOf(std::string_view text)
{
    if (text == "all")
        return TransferMode::All;
    if (text == "memory")
        return TransferMode::Memory;
    if (text == "menu")
        return TransferMode::Menu;
    return std::nullopt;
}

// --speed as a Port Speed number, 9600 bit/s when it is not given.
int SpeedOption(const CliArgs& parsed) { return SpeedOfBitRate(parsed.Option("--speed", "9600")); }

// What --port and --speed stand for: a port name through the user's device map, a path as it stands.
SerialTarget TargetOf(const CliArgs& parsed)
{
    return ResolvePort(QString::fromStdString(parsed.Option("--port", "")), SpeedOption(parsed));
}

// Ctrl-C reaches the event loop through a pipe: the signal handler only writes one byte.
int g_interruptPipe[2] = {-1, -1};

// The handler only writes one byte. Because the write end is non-blocking, a full pipe drops the
// byte instead of blocking inside the signal, and the byte already pending still wakes the loop.
extern "C" void OnInterrupt(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_interruptPipe[1], &byte, 1);
}

class InterruptAsCancel {
public:
    explicit InterruptAsCancel(TransferRunner& runner)
    {
        // If the pipe cannot be made, no handler is installed and Ctrl-C keeps its previous
        // effect; the destructor checks notifier_ and then does nothing.
        if (::pipe2(g_interruptPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        notifier_ = std::make_unique<QSocketNotifier>(g_interruptPipe[0], QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [&runner] {
            char bytes[16];
            // Drains every pending byte, so several quick Ctrl-C presses lead to one cancel per
            // wake-up.
            while (::read(g_interruptPipe[0], bytes, sizeof bytes) > 0) {}
            runner.cancel();
        });
        struct sigaction action {};
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &previous_);
    }
    ~InterruptAsCancel()
    {
        if (!notifier_)
            return;
        // The old handler is restored before the pipe is closed, so a Ctrl-C during teardown never
        // writes to a closed descriptor.
        sigaction(SIGINT, &previous_, nullptr);
        notifier_.reset();
        ::close(g_interruptPipe[0]);
        ::close(g_interruptPipe[1]);
        g_interruptPipe[0] = g_interruptPipe[1] = -1;
    }
    InterruptAsCancel(const InterruptAsCancel&) = delete;
    InterruptAsCancel& operator=(const InterruptAsCancel&) = delete;

private:
    std::unique_ptr<QSocketNotifier> notifier_;
    struct sigaction previous_ {};
};

std::string MinutesSeconds(double seconds)
{
    // Rounds to whole seconds and clamps negatives to zero: 125.4 gives 125, printed as "02:05".
    const long whole = std::max(0L, static_cast<long>(seconds + 0.5));
    char text[48];
    std::snprintf(text, sizeof text, "%02ld:%02ld", whole / 60, whole % 60);
    return text;
}

// A bar redrawn in place on a terminal; elsewhere nothing until the one final line.
class ProgressReport {
public:
    ProgressReport(const char* title, bool terminal)
        : title_(title), terminal_(terminal), start_(Clock::now())
    {}

    void Update(int position, int maximum)
    {
        position_ = position;
        maximum_ = maximum;
        if (!terminal_)
            return;
        const double elapsed = Elapsed();
        const int percent = Percent();
        constexpr int kWidth = 30;
        // At position 150 of 300 the percent is 50, and 15 of the 30 cells are '#'.
        const int filled = percent * kWidth / 100;
        std::string bar(static_cast<std::size_t>(filled), '#');
        bar.resize(kWidth, '.');
        std::string rest = "--:--";
        // The time left scales the elapsed time by the work remaining: 20 s at 150 of 300 leaves
        // 20 s. At position 0 or at the end it shows --:--.
        if (position_ > 0 && position_ < maximum_)
            rest = MinutesSeconds(elapsed * (maximum_ - position_) / position_);
        // The carriage return draws each update over the previous one on the same line.
        std::fprintf(stderr, "\r%s [%s] %3d%%  %s elapsed, %s left ", title_, bar.c_str(), percent,
                     MinutesSeconds(elapsed).c_str(), rest.c_str());
        std::fflush(stderr);
        drawn_ = true;
    }

    // Ends the bar's line, or prints the one line a log gets.
    void Finish()
    {
        if (terminal_) {
            // Only a bar that was actually drawn needs its line ended.
            if (drawn_)
                std::fputc('\n', stderr);
            return;
        }
        std::fprintf(stderr, "%s %d%% in %.1f s\n", title_, Percent(), Elapsed());
    }

private:
    int Percent() const
    {
        // A maximum of zero or less reads as 0%, which also avoids dividing by zero.
        if (maximum_ <= 0)
            return 0;
        return std::clamp(position_ * 100 / maximum_, 0, 100);
    }
    double Elapsed() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

    const char* title_;
    bool terminal_;
    Clock::time_point start_;
    int position_ = 0;
    int maximum_ = 100;
    bool drawn_ = false;
};

int ExitCodeOf(TransferResult result)
{
    switch (result) {
    case TransferResult::Completed: return 0;
    case TransferResult::Cancelled: return kCancelledExit;
    // Every other result counts as a failure.
    default: return kFailureExit;
    }
}

}  // namespace

std::optional<int> FromOption(const CliArgs& parsed)
{
    const std::string text = parsed.Option("--from", "");
    // Accepts one to three digits, leading zeros allowed: "045" gives 45, while "-1", "45a" and
    // "0045" give nothing.
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int channel = std::stoi(text);
    // A number past the last channel also gives nothing rather than an error.
    if (channel >= kChannelCount)
        return std::nullopt;
    return channel;
}

TransferMode ModeOption(const CliArgs& parsed)
{
    return ModeOf(parsed.Option("--mode", "all")).value_or(TransferMode::All);
}

bool TakeFlag(std::vector<std::string>& args, std::string_view flag)
{
    // Only the arguments before a "--" are searched, so an argument spelled like the flag after
    // "--" stays positional; a single occurrence is removed.
    const auto end = std::find(args.begin(), args.end(), "--");
    const auto found = std::find(args.begin(), end, flag);
    if (found == end)
        return false;
    args.erase(found);
    return true;
}

std::string SpeedChoices() { return BitRateChoices(); }

bool ReadBackupsWanted() { return LoadReadBackupSetting(); }

int CheckLinkOptions(std::string_view command, const CliArgs& parsed)
{
    const std::string port = parsed.Option("--port", "");
    if (port.empty())
        return UsageError(command, "--port is required");
    if (!TargetOf(parsed).valid())
        return UsageError(command, "--port takes COM1 to COM20 or a device path");
    // Applies only to paths beginning with '/'; a port name such as COM3 is not checked for these
    // characters.
    if (port.starts_with('/') && port.find_first_of(",=") != std::string::npos)
        return UsageError(command, "a device path for --port may not hold ',' or '='");
    // SpeedOfBitRate gives 0 for a rate it does not know.
    if (SpeedOption(parsed) == 0)
        return UsageError(command, "--speed takes " + BitRateList());
    if (!ModeOf(parsed.Option("--mode", "all")))
        return UsageError(command, "--mode takes all, memory or menu");
    return 0;
}

int RunRadioTransfer(TransferKind kind, const CliArgs& parsed, Document& doc)
{
    std::unique_ptr<QCoreApplication> ownApp;
    if (!QCoreApplication::instance()) {
        // The application keeps argc and argv beyond this call, so both are static; ownApp ends
        // the application when the transfer returns.
        static int argc = 1;
        static char name[] = "larkspur-cli";
        static char* argv[] = {name, nullptr};
        ownApp = std::make_unique<QCoreApplication>(argc, argv);
    }

    TransferRunner runner;
    const SerialTarget target = TargetOf(parsed);
    if (!target.valid()) {
        std::cerr << kPortInvalidMessage << '\n';
        return kFailureExit;
    }
    runner.setTarget(target);

    const char* title = kind == TransferKind::Write    ? "Write"
                        : kind == TransferKind::Read   ? "Read"
                        : kind == TransferKind::Backup ? "Backup"
                                                       : "Verify";
    ProgressReport progress(title, ::isatty(STDERR_FILENO) == 1);
    bool messageShown = false;
    // The first message ends the progress line before it, so the text does not land on the bar;
    // later messages simply follow.
    runner.onError = [&progress, &messageShown](const std::string& text) {
        if (!messageShown)
            progress.Finish();
        messageShown = true;
        std::cerr << text << '\n';
    };
    std::optional<TransferResult> result;
    QObject::connect(&runner, &TransferRunner::progressChanged,
                     [&progress](int position, int maximum) { progress.Update(position, maximum); });
    // A failure that the window would leave standing until Cancel is cancelled at once here.
    QObject::connect(&runner, &TransferRunner::awaitingCancel, &runner, &TransferRunner::cancel,
                     Qt::QueuedConnection);
    QObject::connect(&runner, &TransferRunner::finished, [&result](TransferResult r) {
        result = r;
        QCoreApplication::exit(0);
    });

    InterruptAsCancel interrupt(runner);
    std::unique_ptr<TransferEngine> engine;
    WriteEngine* writer = nullptr;
    // Only a write gets a first channel: the --from value, or channel 0 when it is absent or
    // invalid. engine owns the writer, and writer keeps a plain pointer to it for the reports
    // after the run.
    if (kind == TransferKind::Write) {
        auto owned = std::make_unique<WriteEngine>(doc, runner);
        writer = owned.get();
        writer->setFirstChannel(FromOption(parsed).value_or(0));
        engine = std::move(owned);
    } else {
        engine = std::make_unique<ReadEngine>(doc, runner);
    }
    runner.start(*engine, ModeOption(parsed));
    // If start already delivered finished, exit was called before any loop was running, so exec
    // would wait for good; the check skips exec in that case.
    if (!result)
        QCoreApplication::exec();
    if (!messageShown)
        progress.Finish();
    // A run that never signalled finished is treated as cancelled.
    const TransferResult ended = result.value_or(TransferResult::Cancelled);
    // A read that did not finish saves nothing: say so, and how far it got.
    if (kind == TransferKind::Read && ended != TransferResult::Completed)
        std::cerr << "Nothing was saved. " << English(ReadStopText(engine->state(), ModeOption(parsed)))
                  << '\n';
    // A write that did not finish says what the radio holds now, and where to go on from.
    if (writer && ended != TransferResult::Completed) {
        std::cerr << English(RadioStandText(writer->reach())) << '\n';
        if (const auto resume = ResumeChannel(writer->reach()))
            std::cerr << "Write the rest with --from " << ChannelNumberText(*resume) << ".\n";
    }
    return ExitCodeOf(ended);
}

}  // namespace larkspur::cli
