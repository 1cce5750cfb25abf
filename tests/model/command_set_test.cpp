// Command texts sent to the radio and the assembly of its answers.
#include "model/radio/CommandSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace larkspur {
namespace {

// The 41 characters that follow the side digit and the channel number in a record; all zeros is
// how an empty channel reads.
const std::string kZeros41(41, '0');

TEST(CommandSetTest, ChannelCommands)
{
    // MR, then the side digit, then the channel number padded to three digits.
    EXPECT_EQ(ReadChannelCommand(0, 5), "MR0005;");
    EXPECT_EQ(ReadChannelCommand(1, 299), "MR1299;");
    // Channel 300, a negative channel and side 2 each give an empty command, so nothing goes out.
    for (auto [side, channel] : std::vector<std::pair<int, int>>{{0, 300}, {0, -1}, {2, 5}})
        EXPECT_EQ(ReadChannelCommand(side, channel), "") << side << "/" << channel;

    const std::string clear = ClearChannelCommand(12);
    EXPECT_EQ(clear, "MW0012" + kZeros41 + ";");
    // Two letters, then the 45-character record made of side 0, channel 012 and 41 zeros, then the
    // semicolon.
    EXPECT_EQ(clear.size(), 2u + 45u + 1u);
    EXPECT_EQ(ClearChannelCommand(300), "");

    // A record is sent with at most its first 46 characters.
    const std::string record = "0005000145000001000000000001000600000020"
                               "ABCDEFGHI";
    ASSERT_EQ(record.size(), 49u);
    EXPECT_EQ(WriteChannelCommand(record), "MW" + record.substr(0, 46) + ";");
    // An empty record makes an empty command, not the nullopt that refused text gives.
    EXPECT_EQ(WriteChannelCommand(""), std::string());
}

TEST(CommandSetTest, MenuAddressesAndEntryDigits)
{
    struct Case {
        MenuAddress at;
        const char* read;
    };
    const Case cases[] = {
        {{7, 0, 0}, "EX0070000;"},   {{28, 2, 0}, "EX0280300;"},  // sub-item C
        {{45, 0, 13}, "EX0450131;"}, {{45, 0, 9}, "EX0450190;"},  // entry 9: digit 9, then 0
        {{45, 0, 10}, "EX0450101;"},                              // entry 10: digit 0, then 1
        {{45, 3, 0}, "EX0450400;"},                               // 45D
        {{62, 4, 0}, "EX0620500;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuReadCommand(c.at), c.read) << c.at.menu << "/" << c.at.sub << "/" << c.at.entry;
    // Menu 62 is the last one addressed; menu 63 gets no command.
    EXPECT_EQ(MenuReadCommand({63, 0, 0}), "");
}

TEST(CommandSetTest, MenuSetCarriesTheValueAndABlankOnlyForSubItems)
{
    EXPECT_EQ(MenuSetCommand({7, 0, 0}, "3"), "EX00700003;");
    // With no value, a top-level item goes out as the bare read command.
    EXPECT_EQ(MenuSetCommand({7, 0, 0}, ""), "EX0070000;");
    // A sub-item or an entry sent with no value gets a blank before the semicolon, which keeps it
    // distinct from the read command.
    EXPECT_EQ(MenuSetCommand({28, 2, 0}, ""), "EX0280300 ;");
    EXPECT_EQ(MenuSetCommand({45, 0, 3}, ""), "EX0450130 ;");
    EXPECT_EQ(MenuSetCommand({45, 0, 13}, "0123"), "EX04501310123;");
}

TEST(CommandSetTest, TextsThatWouldSmuggleCommandsAreRefused)
{
    // Each text holds a semicolon, a NUL, a carriage return, a line feed or another control
    // character below the blank.
    const std::vector<std::string> unsafe = {"AB;CD", std::string("A\0B", 3), "A\rB", "\x1f", "A\nID;"};
    for (const std::string& text : unsafe) {
        EXPECT_FALSE(IsLineSafeText(text));
        // Refused text turns into nullopt, for menu values and channel names alike.
        EXPECT_EQ(MenuSetCommand({45, 0, 0}, text), std::nullopt);
        EXPECT_EQ(WriteChannelCommand("0005000145000001000000000001000600000020" + text), std::nullopt);
    }
    // Restored menu-bank text is checked the same way before its semicolon is added.
    EXPECT_EQ(RestoreMenuBankCommand("MF0\x01"), std::nullopt);
    EXPECT_EQ(RestoreMenuBankCommand("MF1"), "MF1;");

    // Blanks and 8-bit characters (names in the radio's own character set) go out as they are.
    for (const std::string text : {" ", "\xE9t\xE9", "\x7f\x80\xff"}) {
        EXPECT_TRUE(IsLineSafeText(text));
        EXPECT_EQ(MenuSetCommand({45, 0, 0}, text), "EX0450100" + text + ";");
    }

    // Only what is sent counts: characters past the 46th of a record never reach the line.
    const std::string record = std::string("0005000145000001000000000001000600000020ABCDEF") + ";X";
    EXPECT_EQ(WriteChannelCommand(record), "MW" + record.substr(0, 46) + ";");
}

TEST(CommandSetTest, AnswerAssembly)
{
    struct Case {
        std::string received;
        std::size_t drop;
        std::string text;
    };
    // The semicolons go, and so does the prefix: two characters for a command name, EX and its
    // seven address digits for a menu answer, and nothing at all for MF.
    const std::vector<Case> cases = {
        {"ID019;", kDropCommandName, "019"},
        {"ID019;TY600;", kDropCommandName, "019TY600"},  // a burst runs together
        {"MF1;", kDropNothing, "MF1"},
        {"EX0450131ABC;", kDropMenuAddress, "ABC"},
        {"EX0070000;", kDropMenuAddress, ""},
        {"I;", kDropCommandName, ""},  // shorter than what is dropped
        {";;;", kDropCommandName, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssembleAnswer(c.received, c.drop), c.text) << c.received;
}

TEST(CommandSetTest, AnswerIsBoundedAndCompletenessIsKnown)
{
    AnswerAssembler answer(kDropCommandName);
    // Sixty characters after MR with no semicolon yet: the answer is not complete, but its text
    // already stops at capacity.
    answer.feed("MR" + std::string(60, '7'));
    EXPECT_FALSE(answer.complete());
    answer.feed(";");
    EXPECT_TRUE(answer.complete());
    // Overflow stays recorded once anything past capacity has arrived.
    EXPECT_TRUE(answer.overflowed());
    EXPECT_EQ(answer.text(), std::string(kAnswerCapacity, '7'));

    AnswerAssembler exact(kDropCommandName);
    // Exactly capacity characters fill the answer without overflow.
    exact.feed("MR" + std::string(kAnswerCapacity, '1') + ";");
    EXPECT_FALSE(exact.overflowed());
    EXPECT_EQ(exact.text().size(), kAnswerCapacity);
}

TEST(CommandSetTest, DrainingStopsOnAnEndlessLine)
{
    AnswerAssembler answer(kDropNothing);
    std::size_t reads = 0;
    // The read callback never yields a semicolon, so only the limit of 100 reads ends the loop.
    DrainInto(
        answer, [] { return 1; },
        [&] {
            ++reads;
            return 'x';
        },
        100);
    EXPECT_EQ(reads, 100u);

    const std::string queue = "SC0;junk";
    std::size_t at = 0;
    AnswerAssembler sc(kDropCommandName);
    // Without a limit, the drain runs until the availability callback reports zero and reads past
    // the semicolon. The assembler drops SC and the semicolon, which leaves 0junk.
    DrainInto(
        sc, [&] { return static_cast<int>(queue.size() - at); }, [&] { return queue[at++]; });
    EXPECT_EQ(sc.text(), "0junk");
    EXPECT_EQ(at, queue.size());
}

TEST(CommandSetTest, AnswerIsTakenFromTheEchoOfItsCommandToItsSemicolon)
{
    using Status = EchoedAnswer::Status;
    const std::string rx = "0005000145000001000000000001000600000020NAME";
    struct Case {
        std::string received;
        std::string echo;
        std::size_t drop;
        Status status;
        std::string text;
    };
    // The answer starts at the echo, wherever it sits in the text, and ends at the first semicolon
    // after it. The drop counts from the echo's start, so MR goes and the record stays.
    const std::vector<Case> cases = {
        {"MR" + rx + ";", "MR0005", kDropCommandName, Status::Complete, rx},
        // Noise in front is dropped, however long, and whatever it holds.
        {"\x01\xffMR" + rx + ";", "MR0005", kDropCommandName, Status::Complete, rx},
        {"R;MR;MR" + rx + ";", "MR0005", kDropCommandName, Status::Complete, rx},
        // What follows the answer's ';' is no part of it: a burst no longer runs into the answer.
        {"ID019;TY600;", "ID", kDropCommandName, Status::Complete, "019"},
        {"MR" + rx + ";MR0006" + kZeros41 + ";", "MR0005", kDropCommandName, Status::Complete, rx},
        {"EX0450131ABC;", "EX0450131", kDropMenuAddress, Status::Complete, "ABC"},
        {"EX0070000;", "EX0070000", kDropMenuAddress, Status::Complete, ""},
        {"xxMF1;", "MF", kDropNothing, Status::Complete, "MF1"},
        {"MR" + std::string(60, '7') + ";", "MR77", kDropCommandName, Status::Complete,
         std::string(kAnswerCapacity, '7')},
        // The echo is there, its ';' still on the way (the ';' seen belonged to noise).
        {"junk;MR0005000145", "MR0005", kDropCommandName, Status::Incomplete, ""},
        // Answers to another command, or noise alone.
        {"MR0006" + kZeros41 + ";", "MR0005", kDropCommandName, Status::Missing, ""},
        {"MR0;", "MR0005", kDropCommandName, Status::Missing, ""},
        {"EX0450130ABC;", "EX0450131", kDropMenuAddress, Status::Missing, ""},
        {";;;", "ID", kDropCommandName, Status::Missing, ""},
        {"ID019;", "", kDropCommandName, Status::Missing, ""},
    };
    // Incomplete means the echo was found with no semicolon after it; Missing means no echo was
    // found, and an empty echo counts as missing too.
    for (const Case& c : cases) {
        const EchoedAnswer answer = FindEchoedAnswer(c.received, c.echo, c.drop);
        EXPECT_EQ(answer.status, c.status) << c.received;
        EXPECT_EQ(answer.text, c.text) << c.received;
    }
}

TEST(CommandSetTest, ChannelAnswerNeedsDigitsInEveryFixedField)
{
    const std::string rx = "0005000145000001000000000001000600000020NAME";
    // The fixed fields fill the first 39 characters and the name follows them.
    EXPECT_TRUE(IsWellFormedChannelAnswer(rx));
    EXPECT_TRUE(IsWellFormedChannelAnswer(rx.substr(0, 39))) << "no name";
    EXPECT_TRUE(IsWellFormedChannelAnswer(rx.substr(0, 39) + "N;\x01 ")) << "the name is free text";
    EXPECT_TRUE(IsWellFormedChannelAnswer("0005" + kZeros41)) << "an empty channel";
    // Four characters alone, the kind and the channel number, pass as well.
    EXPECT_TRUE(IsWellFormedChannelAnswer("0005"));
    // Positions 4, 15, 27 and 38 are the first frequency digit, the mode, the first offset digit
    // and the group; a non-digit in any of them fails.
    for (const std::size_t at : {4u, 15u, 27u, 38u}) {
        std::string shifted = rx;
        shifted[at] = 'x';
        EXPECT_FALSE(IsWellFormedChannelAnswer(shifted)) << at;
    }
    // A 38-character record fails, and so does a blank after 24 characters.
    EXPECT_FALSE(IsWellFormedChannelAnswer(rx.substr(0, 38))) << "a fixed field cut short";
    EXPECT_FALSE(IsWellFormedChannelAnswer("0005" + std::string(20, '0') + " "));
}

TEST(CommandSetTest, EmptyAndSplitChannels)
{
    // Empty means every character past the fourth is 0, so shorter texts count as empty as well.
    EXPECT_TRUE(IsEmptyChannel("0005" + kZeros41));
    EXPECT_TRUE(IsEmptyChannel("0005"));
    EXPECT_TRUE(IsEmptyChannel("00"));
    EXPECT_TRUE(IsEmptyChannel(""));
    EXPECT_FALSE(IsEmptyChannel("0005" + std::string(40, '0') + "1"));
    EXPECT_FALSE(IsEmptyChannel("0005" + std::string(20, '0') + " "));

    const std::string rx = "0012000145000001000000000001000600000020NAME";
    std::string tx = rx;
    tx[0] = '1';
    // On a regular channel, records that differ only in the side digit make one simplex channel.
    EXPECT_FALSE(IsSplitChannel(tx, rx, 12)) << "only the side digit differs";
    // On a program-scan channel the same pair counts as split.
    EXPECT_TRUE(IsSplitChannel(tx, rx, 295)) << "program-scan channels keep both sides";
    std::string other = tx;
    other[10] = '5';
    EXPECT_TRUE(IsSplitChannel(other, rx, 12));
    // A two-character transmit record differs from the full receive record past the side digit,
    // but not from 00.
    EXPECT_TRUE(IsSplitChannel("10", rx, 12));
    EXPECT_FALSE(IsSplitChannel("10", "00", 12));
}

}  // namespace
}  // namespace larkspur
