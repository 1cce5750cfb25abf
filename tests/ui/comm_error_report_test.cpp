// Exceptions that escape the handler of a serial line event reach the user as error messages with
// their own text, one per event, and the component keeps raising the events that follow.
#include "ui/main/CommErrorReport.h"
#include "link/serial/SerialPort.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace larkspur {
namespace {

using test::PromptKind;
using test::PseudoTerminal;
using test::PumpUntil;
using test::ScriptedPrompts;

// Leaves the component reporting to the log again, as it does in programs without windows.
struct ReportToUserWhileAlive {
    ReportToUserWhileAlive() { ReportCommErrorsToUser(); }
    ~ReportToUserWhileAlive()
    {
        SerialPort::setExceptionReport([](const std::exception& error) { qWarning("%s", error.what()); });
    }
};

TEST(CommErrorReport, EachEscapingExceptionIsShownAsAnErrorAndTheLineListensOn)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    ScriptedPrompts prompts;
    prompts.Expect(PromptKind::Error).Expect(PromptKind::Error);
    ReportToUserWhileAlive report;

    // What each line event's handler throws, in turn.
    const std::vector<std::function<void()>> failures = {
        [] { throw SerialError("Communication Write Error  ErrorMask=%d", 8); },
        [] { throw std::length_error("answer too long"); },
    };
    std::size_t events = 0;
    SerialPort port;
    port.onLineEvent = [&](std::uint32_t waiting) {
        std::string answer(waiting, '\0');
        port.read(answer.data(), waiting);
        failures.at(events++)();
    };
    SerialTarget target;
    target.devicePath = QString::fromStdString(pty.Path());
    port.open(target);
    ASSERT_TRUE(port.isOpen());

    pty.Send("ID;");
    ASSERT_TRUE(PumpUntil([&] { return prompts.Shown().size() == 1; }));
    pty.Send("TY;");
    ASSERT_TRUE(PumpUntil([&] { return prompts.Shown().size() == 2; }));
    port.close();

    EXPECT_EQ(prompts.Texts(), (QStringList{"Communication Write Error  ErrorMask=8", "answer too long"}));
}

}  // namespace
}  // namespace larkspur
