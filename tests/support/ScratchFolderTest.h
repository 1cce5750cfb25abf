#pragma once
// A test fixture with a fresh folder of its own under the temporary folder, named after the test and
// the process (suites of several checkouts may run the same test at once), removed again when the test
// ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace larkspur::test {

class ScratchFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("larkspur-") + info->test_suite_name() + "-" + info->name() + "-" +
                   std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

}  // namespace larkspur::test
