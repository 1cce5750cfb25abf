#pragma once
// The user's data folder of a test program: XDG_DATA_HOME points to a fresh folder of its own for the
// whole run, so that the backups every read keeps (and whatever else the program keeps there) never land
// in the data folder of the user who runs the tests. Include it in a test program that reads a radio
// and register it once:
//     const auto* const kDataHome = larkspur::test::UseScratchDataHome();
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace larkspur::test {

class ScratchDataHome : public ::testing::Environment {
public:
    // The folder the backups of this run go to.
    static std::filesystem::path Backups() { return Folder() / "NORVELL" / "LARKSPUR" / "backups"; }
    static std::filesystem::path Folder()
    {
        return std::filesystem::temp_directory_path() / ("larkspur-data-" + std::to_string(getpid()));
    }

    void SetUp() override
    {
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            saved_ = old;
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directories(Folder());
        setenv("XDG_DATA_HOME", Folder().c_str(), 1);
    }
    void TearDown() override
    {
        if (saved_)
            setenv("XDG_DATA_HOME", saved_->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        std::error_code ec;
        std::filesystem::remove_all(Folder(), ec);
    }

private:
    std::optional<std::string> saved_;
};

inline ::testing::Environment* UseScratchDataHome()
{
    return ::testing::AddGlobalTestEnvironment(new ScratchDataHome);
}

}  // namespace larkspur::test
