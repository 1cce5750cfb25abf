// larkspur-sim: a simulated RQ-880 on a pseudo-terminal, the test peer of the radio link and a demo
// radio for people without one.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "sim/PtyServer.h"
#include "sim/RadioLine.h"
#include "sim/RadioContents.h"
#include "sim/RadioModel.h"
#include "sim/SimOptions.h"
#include "model/Version.h"

namespace {

// "#812 MR0405; delay 2310 ms": the command's number, the command, the fault and how it was applied.
bool WriteChaosLog(const std::vector<larkspur::ChaosEvent>& events, const std::string& path)
{
    // Opens in binary mode and truncates, so a run that recorded no chaos events still leaves an
    // empty log rather than an older one.
    std::ofstream out(path, std::ios::binary);
    for (const larkspur::ChaosEvent& e : events) {
        // One line per event, in the order the line recorded them; the detail and its leading
        // space are written only when the detail is non-empty.
        out << '#' << e.commandNumber << ' ' << e.command << ' ' << larkspur::ChaosFaultName(e.fault);
        if (!e.detail.empty())
            out << ' ' << e.detail;
        out << '\n';
    }
    // Flushing before testing the stream means a failed open or a failed buffered write both make
    // the result false.
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace larkspur;
    SimOptions options;
    std::string error;
    // argv + 1 skips the program name; a parse error exits with 2, kept apart from the 1 used for
    // failures at run time.
    if (!ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::cerr << "larkspur-sim: " << error << "\n"
                  << "Try 'larkspur-sim --help'.\n";
        return 2;
    }
    // Help is checked before version, so with both flags only the usage text is printed.
    if (options.help) {
        std::cout << kSimUsage;
        return 0;
    }
    if (options.version) {
        std::cout << "larkspur-sim " << kProgramVersion << '\n';
        return 0;
    }

    RadioModel radio;
    radio.setType(options.type);
    radio.setIdentity(options.identity);
    radio.setFaults(options.faults);
    if (options.scanning) {
        radio.setScanState(0, '1');
        radio.setScanState(1, '1');
    }
    // A load failure exits before the pseudo-terminal is opened, so no device path is ever
    // printed.
    if (!options.load.empty() && !LoadRadioFile(radio, options.load)) {
        std::cerr << "larkspur-sim: cannot read " << options.load << "\n";
        return 1;
    }

    RadioLine line(radio, options.faults.answerDelayMs, options.chaos);
    // The transcript grows as the commands arrive, so that whoever watches it sees how far a transfer got.
    std::ofstream transcript;
    if (!options.transcript.empty()) {
        transcript.open(options.transcript, std::ios::binary | std::ios::trunc);
        if (!transcript) {
            std::cerr << "larkspur-sim: cannot write " << options.transcript << "\n";
            return 1;
        }
        // std::endl flushes after every command, so the file is current while serving; the lambda
        // holds transcript by reference, and transcript stays alive in main until serve returns.
        line.setCommandHeard([&transcript](const std::string& command) { transcript << command << std::endl; });
    }
    if (options.chaos.enabled)
        std::cerr << "larkspur-sim: chaos seed " << options.chaos.seed << ", rate " << options.chaos.rate
                  << std::endl;
    PtyServer server(line);
    // If InstallStopSignals fails, open is never called, and an empty error is reported as the
    // signal setup failing.
    if (!InstallStopSignals() || !server.open(error)) {
        std::cerr << "larkspur-sim: " << (error.empty() ? "cannot set up signals" : error) << "\n";
        return 1;
    }
    if (!options.link.empty()) {
        struct stat existing {};
        // lstat checks the link itself rather than its target; only an existing symlink is
        // removed, so a regular file at that path stays and symlink then fails with exit 1.
        if (::lstat(options.link.c_str(), &existing) == 0 && S_ISLNK(existing.st_mode))
            ::unlink(options.link.c_str());
        if (::symlink(server.devicePath().c_str(), options.link.c_str()) != 0) {
            std::cerr << "larkspur-sim: cannot make the link " << options.link << "\n";
            return 1;
        }
    }
    // The device path goes to stdout and is flushed before serving, so a parent process can read
    // it and connect.
    std::cout << server.devicePath() << std::endl;

    server.serve(options.lineSpeed);

    // From here each failure only sets the status to 1, so the link removal, the save, the
    // transcript check and the chaos log are all still attempted.
    int status = 0;
    if (!options.link.empty())
        ::unlink(options.link.c_str());
    if (!options.save.empty() && !SaveRadioFile(radio, options.save)) {
        std::cerr << "larkspur-sim: cannot write " << options.save << "\n";
        status = 1;
    }
    if (transcript.is_open() && !transcript.flush()) {
        std::cerr << "larkspur-sim: cannot write " << options.transcript << "\n";
        status = 1;
    }
    if (!options.chaosLog.empty() && !WriteChaosLog(line.events(), options.chaosLog)) {
        std::cerr << "larkspur-sim: cannot write " << options.chaosLog << "\n";
        status = 1;
    }
    return status;
}
