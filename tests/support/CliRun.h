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

extern char** environ;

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
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argStore)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    RunResult result;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = FileBytes(outPath);
    result.err = FileBytes(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return result;
}

}  // namespace larkspur::test
