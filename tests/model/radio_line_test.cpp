// The simulated radio's side of the line: plain answers with their delay, and the chaos mode, each
// fault kind seen on fixed seeds and checked against the answer the radio would have sent.
#include "sim/RadioLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sim/RadioModel.h"
#include "tests/support/ChannelRecord.h"

namespace larkspur {
namespace {

using Transmissions = std::vector<Transmission>;

// Commands as a read sends them: answered queries and set commands without answers.
const std::vector<std::string> kCommands = {"TC 1;", "AI0;",       "ID;",       "TY;",     "DC11;",
                                            "SC;",   "MR0005;",    "MR1005;",   "MR0006;", "MF;",
                                            "MF0;",  "EX0450130;", "EX0070000;"};

// Gives channel 5 a receive side and a transmit side that differs from it, so the reads "MR0005;"
// and "MR1005;" in kCommands find stored text.
void LoadChannels(RadioModel& radio)
{
    radio.setChannel(5, 0, test::ChannelRecord('0', 5, 145'500'000, "RPT"));
    radio.setChannel(5, 1, test::ChannelRecord('1', 5, 145'000'000));
}

// What the radio answers to one command on a clean line.
std::string CleanAnswer(const std::string& command)
{
    // A fresh radio for each command, so the expected answer never depends on what earlier
    // commands set; an empty result means the command gets no answer, as with "AI0;" or "DC11;".
    RadioModel radio;
    LoadChannels(radio);
    std::string answer;
    for (const std::string& sent : radio.receive(command))
        answer += sent;
    return answer;
}

// Drops the delays and keeps the bytes in order, so an answer cut into pieces compares equal to
// the whole one.
std::string Joined(const Transmissions& sent)
{
    std::string bytes;
    for (const Transmission& t : sent)
        bytes += t.bytes;
    return bytes;
}

// Answers of whole form: two capital letters, then anything but ';', then ';'.
bool AllWellFormedAnswers(const std::string& bytes)
{
    // Because the text must end in ';', every find below meets a ';' and end is never npos.
    if (bytes.empty() || bytes.back() != ';')
        return false;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // A piece shorter than two characters before its ';' fails, as ";;" or "A;" would. For
        // "ID019;TY600;" the pieces run 0–5 and 6–11, then start reaches 12 and the text passes.
        const std::size_t end = bytes.find(';', start);
        if (end - start < 2 || !std::isupper(static_cast<unsigned char>(bytes[start])) ||
            !std::isupper(static_cast<unsigned char>(bytes[start + 1])))
            return false;
        start = end + 1;
    }
    return true;
}

TEST(RadioLineTest, WithoutChaosEveryAnswerGoesOutWhole)
{
    RadioModel radio;
    LoadChannels(radio);
    // The second argument is the delay every clean transmission carries, which is why each
    // expected entry is {30, answer}.
    RadioLine line(radio, 30);
    std::string all;
    for (const std::string& command : kCommands)
        all += command;
    // Commands in one write and cut anywhere are answered alike, one transmission each.
    Transmissions sent = line.receive(all.substr(0, 9));
    const Transmissions rest = line.receive(all.substr(9));
    sent.insert(sent.end(), rest.begin(), rest.end());
    Transmissions expected;
    // Commands without an answer add nothing, so the expected list holds one transmission per
    // answered command.
    for (const std::string& command : kCommands)
        if (const std::string answer = CleanAnswer(command); !answer.empty())
            expected.push_back({30, answer});
    EXPECT_EQ(sent, expected);
    // No chaos was set, so the line records no events.
    EXPECT_TRUE(line.events().empty());
}

TEST(RadioLineTest, ChaosAppliesEveryKindOfFaultAsDescribed)
{
    // Every command misbehaves; after a hang-up the next seed takes over. Faults on commands with
    // and without an answer are told apart.
    std::map<std::pair<ChaosFault, bool>, int> seen;
    // Forty fixed seeds keep the faults the same on every run, so the counts checked after the
    // loop do not vary.
    for (std::uint64_t seed = 1000; seed < 1040; ++seed) {
        SCOPED_TRACE("chaos seed " + std::to_string(seed));
        RadioModel radio;
        LoadChannels(radio);
        // Base delay 0 and rate 1.0, so every command draws a fault and makes one event.
        RadioLine line(radio, 0, ChaosSettings{.enabled = true, .seed = seed, .rate = 1.0});
        // At most 40 commands per seed, which is kCommands three times and one more. A hang-up
        // ends the seed early.
        for (std::size_t i = 0; i < 40 && !line.hungUp(); ++i) {
            const std::string& command = kCommands[i % kCommands.size()];
            SCOPED_TRACE(command);
            const std::string answer = CleanAnswer(command);
            const Transmissions sent = line.receive(command);
            // Events grow by exactly one per command, and commandNumber counts from 1.
            ASSERT_EQ(line.events().size(), i + 1) << "every command misbehaves at rate 1";
            const ChaosEvent& event = line.events().back();
            EXPECT_EQ(event.command, command);
            EXPECT_EQ(event.commandNumber, static_cast<int>(i + 1));
            const bool answered = !answer.empty();
            // The key pairs the fault kind with whether the command has an answer. The loop after
            // all seeds reads it.
            ++seen[{event.fault, answered}];
            const std::string bytes = Joined(sent);
            switch (event.fault) {
            case ChaosFault::Delay:
                ASSERT_TRUE(answered);
                ASSERT_EQ(sent.size(), 1u);
                EXPECT_EQ(sent[0].bytes, answer);
                // The delay is at least 100 ms, at most kChaosLongestDelayMs, and the event's
                // detail states it as "<n> ms".
                EXPECT_GE(sent[0].delayMs, 100);
                EXPECT_LE(sent[0].delayMs, kChaosLongestDelayMs);
                EXPECT_EQ(event.detail, std::to_string(sent[0].delayMs) + " ms");
                break;
            case ChaosFault::Split:
                ASSERT_TRUE(answered);
                // The pieces rejoin into the answer. There are two to five of them, and each piece
                // after the first is non-empty and waits 1–40 ms.
                EXPECT_EQ(bytes, answer);
                EXPECT_GE(sent.size(), 2u);
                EXPECT_LE(sent.size(), 5u);
                for (std::size_t p = 1; p < sent.size(); ++p) {
                    EXPECT_GE(sent[p].delayMs, 1);
                    EXPECT_LE(sent[p].delayMs, 40);
                    EXPECT_FALSE(sent[p].bytes.empty());
                }
                break;
            case ChaosFault::Drop:
                ASSERT_TRUE(answered);
                EXPECT_TRUE(sent.empty());
                break;
            case ChaosFault::StrayBytes: {
                ASSERT_EQ(sent.size(), 1u);
                ASSERT_GT(bytes.size(), answer.size());
                // The stray bytes come first in the same transmission. For a command without an
                // answer, answer is empty and the whole transmission is stray.
                const std::string stray = bytes.substr(0, bytes.size() - answer.size());
                EXPECT_EQ(bytes.substr(stray.size()), answer) << "the answer follows whole";
                EXPECT_LE(stray.size(), 8u);
                EXPECT_EQ(stray.find(';'), std::string::npos);
                break;
            }
            case ChaosFault::Garbage:
                // With an answer, the answer goes out whole and the garbage follows as its own
                // transmission of 1–13 bytes after 1–60 ms. Without an answer, the garbage is sent
                // alone.
                ASSERT_EQ(sent.size(), answered ? 2u : 1u);
                if (answered) {
                    EXPECT_EQ(sent[0].bytes, answer);
                }
                EXPECT_GE(sent.back().delayMs, 1);
                EXPECT_LE(sent.back().delayMs, 60);
                EXPECT_FALSE(sent.back().bytes.empty());
                EXPECT_LE(sent.back().bytes.size(), 13u);
                break;
            case ChaosFault::HangUp:
                // The hung-up command's answer still goes out; afterwards the line sends nothing,
                // and the loop condition moves on to the next seed.
                EXPECT_EQ(bytes, answer) << "the last answer still goes out";
                EXPECT_TRUE(line.hungUp());
                EXPECT_TRUE(line.receive("ID;").empty()) << "nothing after the hang-up";
                break;
            case ChaosFault::Burst: {
                // The answer comes first, followed by two to six extra answers of whole form,
                // counted by their ';'. For an unanswered command the prefix is empty and all the
                // bytes are burst.
                ASSERT_EQ(bytes.substr(0, answer.size()), answer);
                const std::string burst = bytes.substr(answer.size());
                EXPECT_TRUE(AllWellFormedAnswers(burst)) << burst;
                const auto answers = std::count(burst.begin(), burst.end(), ';');
                EXPECT_GE(answers, 2);
                EXPECT_LE(answers, 6);
                break;
            }
            }
        }
    }
    // Each kind must appear on an answered command. Delay, Split and Drop must never appear on a
    // command without an answer, and every other kind must appear on at least one such command.
    for (int kind = 0; kind < kChaosFaultKinds; ++kind) {
        const auto fault = static_cast<ChaosFault>(kind);
        const int answered = seen[{fault, true}];
        const int unanswered = seen[{fault, false}];
        EXPECT_GT(answered, 0) << ChaosFaultName(fault) << " on an answered command";
        const bool needsAnAnswer =
            fault == ChaosFault::Delay || fault == ChaosFault::Split || fault == ChaosFault::Drop;
        if (needsAnAnswer)
            EXPECT_EQ(unanswered, 0) << ChaosFaultName(fault) << " without an answer";
        else
            EXPECT_GT(unanswered, 0) << ChaosFaultName(fault) << " on a set command";
    }
}

TEST(RadioLineTest, TheSameSeedGivesTheSameFaultsAndTheRateHowMany)
{
    struct Played {
        Transmissions sent;
        std::vector<ChaosEvent> events;
        std::size_t commands = 0;
    };
    // Runs up to 3000 commands or stops at a hang-up. The command count comes from the radio's
    // transcript, so a run cut short by a hang-up counts only what the radio received.
    const auto play = [](std::uint64_t seed, double rate) {
        RadioModel radio;
        LoadChannels(radio);
        RadioLine line(radio, 0, ChaosSettings{.enabled = true, .seed = seed, .rate = rate});
        Played played;
        for (int i = 0; i < 3000 && !line.hungUp(); ++i) {
            const Transmissions sent =
                line.receive(kCommands[static_cast<std::size_t>(i) % kCommands.size()]);
            played.sent.insert(played.sent.end(), sent.begin(), sent.end());
        }
        played.events = line.events();
        played.commands = radio.transcript().size();
        return played;
    };
    // The same seed and rate replay identically: the same transmissions, and events at the same
    // command numbers with the same detail.
    const Played first = play(42, 0.01);
    const Played again = play(42, 0.01);
    EXPECT_EQ(first.sent, again.sent);
    ASSERT_EQ(first.events.size(), again.events.size());
    for (std::size_t i = 0; i < first.events.size(); ++i) {
        EXPECT_EQ(first.events[i].commandNumber, again.events[i].commandNumber);
        EXPECT_EQ(first.events[i].detail, again.events[i].detail);
    }
    EXPECT_NE(play(43, 0.01).sent, first.sent) << "another seed, other faults";

    // Over many seeds about one command in ten misbehaves at rate 0.1.
    std::size_t events = 0;
    std::size_t commands = 0;
    // 200 seeds at rate 0.1. Requiring more than 4000 commands keeps the ratio resting on enough
    // commands even when hang-ups end runs early; the ratio must fall between 0.08 and 0.12.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const Played played = play(seed, 0.1);
        events += played.events.size();
        commands += played.commands;
    }
    ASSERT_GT(commands, 4000u);
    EXPECT_NEAR(static_cast<double>(events) / static_cast<double>(commands), 0.1, 0.02);
}

}  // namespace
}  // namespace larkspur
