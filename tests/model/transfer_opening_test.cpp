// The opening of a read and of a write when the port is not usable: the same for both transfers,
// so one set of cases runs over each engine's rig.
#include <gtest/gtest.h>

#include "model/radio/ReadEngine.h"
#include "model/radio/WriteEngine.h"
#include "tests/support/TransferScript.h"

namespace larkspur {
namespace {

// Typed fixture: each test body runs once with the read engine's rig and once with the write
// engine's rig, so both engines must open the same way.
template <typename Rig>
class TransferOpening : public ::testing::Test {
protected:
    Rig rig;
};

using Rigs = ::testing::Types<test::TransferRig<ReadEngine>, test::TransferRig<WriteEngine>>;
TYPED_TEST_SUITE(TransferOpening, Rigs);

TYPED_TEST(TransferOpening, AnInvalidPortShowsItsMessageSendsNothingAndWaitsForCancel)
{
    auto& rig = this->rig;
    // With the port marked invalid, start must show the message and then stop without opening the
    // port, sending anything or leaving a timer running.
    rig.line.portValid = false;
    rig.engine.start(TransferMode::All);
    rig.line.Run();
    EXPECT_EQ(rig.line.messages,
              std::vector<std::string>{"COM port is invalid.\nPlease check and try again."});
    EXPECT_TRUE(rig.engine.awaitingCancel()) << "the window stays until Cancel";
    EXPECT_FALSE(rig.line.closedWith.has_value());
    EXPECT_FALSE(rig.line.AnyTimerRunning());

    // Cancel is scheduled 10 ms of virtual time later; only then does the transfer close, and it
    // closes with PortInvalid rather than Cancelled.
    rig.line.At(rig.line.now + 10, [&] { rig.engine.cancel(); });
    rig.line.Run();
    EXPECT_EQ(rig.line.closedWith, TransferResult::PortInvalid);
    EXPECT_FALSE(rig.line.everOpened);
    EXPECT_TRUE(rig.line.transcript.empty());
}

TYPED_TEST(TransferOpening, APortThatWillNotOpenEndsLikeATimeoutWithTheSerialMessage)
{
    auto& rig = this->rig;
    // An open failure ends at once with CommError and the serial layer's own text as the only
    // message. No Cancel is awaited, unlike the invalid-port case.
    rig.line.openError = "CommOpen Error,invalid HANDLE:0xFFFFFFFF";
    EXPECT_EQ(rig.Transfer(TransferMode::All), TransferResult::CommError);
    EXPECT_EQ(rig.line.messages, std::vector<std::string>{"CommOpen Error,invalid HANDLE:0xFFFFFFFF"});
    EXPECT_TRUE(rig.line.transcript.empty());
    EXPECT_FALSE(rig.line.portOpen);
    EXPECT_FALSE(rig.line.AnyTimerRunning());
    EXPECT_FALSE(rig.engine.awaitingCancel());
}

}  // namespace
}  // namespace larkspur
