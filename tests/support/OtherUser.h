#pragma once
// Running a piece of a test as another user than root, and a small file system mounted for one test.
// The tests of saves need both where they run as root: root writes into any folder, and only a full
// or read-only file system refuses it.
#include <sys/mount.h>
#include <sys/wait.h>
#include <grp.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace larkspur::test {

// The user "nobody", whom no file of a test belongs to.
inline constexpr unsigned kOtherUser = 65534;
inline constexpr unsigned kOtherGroup = 65534;

// Runs `work` in a child process as kOtherUser and returns the text it returned; nullopt when this
// process cannot become that user (it is not root, or the system forbids it).
inline std::optional<std::string> AsOtherUser(const std::function<std::string()>& work)
{
    if (geteuid() != 0)
        return std::nullopt;
    int channel[2];
    if (pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string answer = "\x01";  // cannot become the user
        if (setgroups(0, nullptr) == 0 && setresgid(kOtherGroup, kOtherGroup, kOtherGroup) == 0 &&
            setresuid(kOtherUser, kOtherUser, kOtherUser) == 0)
            answer = work();
        const ssize_t written = write(channel[1], answer.data(), answer.size());
        _exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
    }
    close(channel[1]);
    if (child < 0) {
        close(channel[0]);
        return std::nullopt;
    }
    std::string answer;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || answer == "\x01")
        return std::nullopt;
    return answer;
}

// A tmpfs of `options` ("size=64k", "ro") mounted on `folder` for the life of the object.
class ScratchMount {
public:
    ScratchMount(const std::filesystem::path& folder, const std::string& options)
        : folder_(folder), mounted_(mount("larkspur-test", folder.c_str(), "tmpfs", 0, options.c_str()) == 0)
    {}
    ~ScratchMount()
    {
        if (mounted_)
            umount2(folder_.c_str(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool mounted() const { return mounted_; }
    // Mounted again read-only, with what it holds.
    bool makeReadOnly()
    {
        return mounted_ &&
               mount("larkspur-test", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    std::filesystem::path folder_;
    bool mounted_;
};

// Fills the file system that holds `folder` until a byte more does not fit.
inline void FillUp(const std::filesystem::path& folder)
{
    const std::string filler = (folder / "filler").string();
    FILE* file = fopen(filler.c_str(), "wb");
    if (!file)
        return;
    setvbuf(file, nullptr, _IONBF, 0);
    const std::string block(4096, 'x');
    while (fwrite(block.data(), 1, block.size(), file) == block.size()) {}
    while (fputc('x', file) != EOF) {}
    fclose(file);
}

}  // namespace larkspur::test
