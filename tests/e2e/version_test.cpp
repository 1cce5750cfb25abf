// Each program answers --version with its name and the project version on standard output and ends.
#include <gtest/gtest.h>

#include <string>

#include "model/Version.h"
#include "tests/support/CliRun.h"
#include "tests/support/ScratchFolderTest.h"

namespace {

using larkspur::test::RunProgram;
using larkspur::test::RunResult;

class ProgramVersion : public larkspur::test::ScratchFolderTest {};

TEST_F(ProgramVersion, EveryProgramPrintsItsNameAndTheProjectVersion)
{
    // Each case pairs the program to run with the name it must print first.
    struct Case {
        const char* program;
        const char* name;
    };
    for (const Case& c : {Case{LARKSPUR_GUI, "larkspur"}, Case{LARKSPUR_CLI, "larkspur-cli"},
                          Case{LARKSPUR_SIM, "larkspur-sim"}}) {
        // Each run gets its own path under the fixture's folder_, named after the program.
        const RunResult run = RunProgram(c.program, {"--version"}, folder_ / c.name);
        // On a nonzero exit, the program's standard error is printed to show why.
        EXPECT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
        // Exact match, e.g. "larkspur-cli <version>\n": one line, with nothing else on standard
        // output.
        EXPECT_EQ(run.out, std::string(c.name) + " " + larkspur::kProgramVersion + "\n");
        EXPECT_EQ(run.err, "") << c.name;
    }
}

}  // namespace
