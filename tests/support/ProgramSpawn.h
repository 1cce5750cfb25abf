#pragma once
// Starting a program of this project (larkspur-cli, larkspur-sim, pdftotext) as a child process, the
// one way the tests and the soak do it: its arguments after the program's own path, each standard
// stream left as it is, sent to a file or to a pipe's end, and optionally a process group of its own
// (so that a terminal's Ctrl-C does not reach it).
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace larkspur::test {

struct SpawnOptions {
    // A file to open for the stream ("" leaves it as this process has it).
    std::string in;
    std::string out;
    std::string err;
    // A descriptor to put in place of standard output (-1: none), and one to close in the child.
    int outDescriptor = -1;
    int closeInChild = -1;
    bool ownProcessGroup = false;
};

// The child's process id, or -1 when it could not be started.
inline pid_t SpawnProgram(const std::string& program, const std::vector<std::string>& args,
                          const SpawnOptions& options = {})
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!options.in.empty())
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, options.in.c_str(), O_RDONLY, 0);
    if (!options.out.empty())
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, options.out.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (options.outDescriptor >= 0)
        posix_spawn_file_actions_adddup2(&actions, options.outDescriptor, STDOUT_FILENO);
    if (!options.err.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, options.err.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (options.closeInChild >= 0)
        posix_spawn_file_actions_addclose(&actions, options.closeInChild);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (options.ownProcessGroup) {
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
    }
    std::vector<std::string> strings{program};
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& text : strings)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ) != 0)
        pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

}  // namespace larkspur::test
