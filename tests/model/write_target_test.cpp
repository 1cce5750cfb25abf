// The write question's second line: what a write of each mode sends and to which port and device.
#include "model/radio/WriteTarget.h"

#include <gtest/gtest.h>

namespace larkspur {
namespace {

TEST(WriteTarget, NamesWhatIsWrittenAndWhere)
{
    const struct {
        TransferMode mode;
        const char* port;
        const char* device;
        const char* want;
    } cases[] = {
        {TransferMode::All, "COM1", "/dev/ttyUSB0", "Memory channels and both menus to COM1, /dev/ttyUSB0."},
        {TransferMode::Memory, "\\\\.\\COM12", "/dev/ttyACM1", "Memory channels to COM12, /dev/ttyACM1."},
        {TransferMode::Menu, "COM3", "", "Both menus to COM3."},
        // A device path given for the port stands alone.
        {TransferMode::Menu, "", "/dev/pts/4", "Both menus to /dev/pts/4."},
        {TransferMode::All, "/dev/pts/4", "/dev/pts/4", "Memory channels and both menus to /dev/pts/4."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(English(WriteTargetLine(c.mode, c.port, c.device)), c.want) << c.port;
}

}  // namespace
}  // namespace larkspur
