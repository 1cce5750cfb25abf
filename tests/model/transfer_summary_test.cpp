// The line a finished transfer leaves in the status bar: the command, what it moved, how long it took,
// or how it ended when it did not complete.
#include "model/radio/TransferSummary.h"

#include <gtest/gtest.h>

#include <limits>

namespace larkspur {
namespace {

TEST(TransferSummary, SaysWhatWasDoneHowMuchAndHowLong)
{
    using D = TransferDirection;
    using M = TransferMode;
    using R = TransferResult;
    const struct {
        D direction;
        M mode;
        R result;
        double seconds;
        const char* want;
    } cases[] = {
        {D::Read, M::All, R::Completed, 38.61, "Read All: 300 channels, both menus, 38.6 s"},
        {D::Write, M::Memory, R::Completed, 17.56, "Write Memory: 300 channels, 17.6 s"},
        {D::Read, M::Menu, R::Completed, 4.0, "Read Menu: both menus, 4.0 s"},
        {D::Write, M::All, R::Completed, 0.04, "Write All: 300 channels, both menus, 0.0 s"},
        {D::Read, M::Memory, R::Cancelled, 12.25, "Read Memory cancelled after 12.2 s"},
        {D::Read, M::All, R::TimedOut, 3.0, "Read All failed after 3.0 s: the radio did not answer"},
        {D::Write, M::All, R::InvalidRadio, 1.0,
         "Write All failed after 1.0 s: the radio is of another type than the document"},
        {D::Read, M::All, R::InvalidRadio, 1.0, "Read All failed after 1.0 s: the radio is not one this program knows"},
        {D::Read, M::Menu, R::UnexpectedAnswer, 2.5, "Read Menu failed after 2.5 s: the radio sent an unexpected answer"},
        {D::Write, M::Menu, R::PortInvalid, 0.0, "Write Menu failed after 0.0 s: the port could not be opened"},
        {D::Read, M::All, R::CommError, 9.0, "Read All failed after 9.0 s: the serial line failed"},
        {D::Write, M::Memory, R::Refused, 0.0,
         "Write Memory failed after 0.0 s: the document holds text the radio cannot take; nothing was sent"},
        // A clock that went wrong never shows a negative or absurd time.
        {D::Read, M::All, R::Completed, -5.0, "Read All: 300 channels, both menus, 0.0 s"},
        {D::Read, M::All, R::Completed, std::numeric_limits<double>::quiet_NaN(),
         "Read All: 300 channels, both menus, 0.0 s"},
        // A transfer still going says nothing yet.
        {D::Read, M::All, R::Running, 1.0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(English(TransferSummary(c.direction, c.mode, c.result, c.seconds)), c.want) << c.want;
}

}  // namespace
}  // namespace larkspur
