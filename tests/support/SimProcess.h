#pragma once
// One larkspur-sim run for end-to-end tests: started with its options, its pseudo-terminal's path
// taken from the first line of its output, stopped with SIGTERM (so that --save and --transcript
// are written).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/ProgramSpawn.h"

namespace larkspur::test {

class SimProcess {
public:
    // `errorFile`: where its standard error goes ("" : this process's).
    SimProcess(const std::string& program, const std::vector<std::string>& options,
               const std::string& errorFile = "")
    {
        int out[2];
        if (pipe(out) != 0)
            return;
        SpawnOptions streams;
        streams.err = errorFile;
        streams.outDescriptor = out[1];
        streams.closeInChild = out[0];
        pid_ = SpawnProgram(program, options, streams);
        ::close(out[1]);
        pollfd p{out[0], POLLIN, 0};
        char c = 0;
        while (pid_ > 0 && ::poll(&p, 1, 5000) > 0 && ::read(out[0], &c, 1) == 1 && c != '\n')
            path_ += c;
        ::close(out[0]);
    }
    ~SimProcess() { Stop(); }
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    const std::string& Path() const { return path_; }
    pid_t Pid() const { return pid_; }

    // SIGTERM, then the exit status (-1 when it did not end normally).
    int Stop()
    {
        if (pid_ <= 0)
            return status_;
        ::kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return status_;
    }

private:
    pid_t pid_ = -1;
    int status_ = -1;
    std::string path_;
};

}  // namespace larkspur::test
