#pragma once
// Runs a program (larkspur-cli, pdftotext) as a separate process to its end and collects its exit code
// and both output streams.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ProgramSpawn.h"

namespace larkspur::test {

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes of `source` with each (old, new) text replaced once, written to `target`; the texts not
// found, in the order given.
inline std::vector<std::string> WriteEditedCopy(const std::filesystem::path& source,
                                                const std::filesystem::path& target,
                                                const std::vector<std::pair<std::string, std::string>>& edits)
{
    std::string text = FileBytes(source);
    std::vector<std::string> missing;
    for (const auto& [from, to] : edits) {
        const std::size_t at = text.find(from);
        if (at == std::string::npos)
            missing.push_back(from);
        else
            text.replace(at, from.size(), to);
    }
    std::ofstream(target, std::ios::binary) << text;
    return missing;
}

// The streams pass through `scratch` + ".stdout" / ".stderr", removed again afterwards.
inline RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::filesystem::path& scratch)
{
    const std::string outPath = scratch.string() + ".stdout", errPath = scratch.string() + ".stderr";
    RunResult result;
    SpawnOptions streams;
    streams.out = outPath;
    streams.err = errPath;
    const pid_t pid = SpawnProgram(program, args, streams);
    if (pid > 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    result.out = FileBytes(outPath);
    result.err = FileBytes(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return result;
}

}  // namespace larkspur::test
