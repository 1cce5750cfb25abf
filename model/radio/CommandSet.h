#pragma once
// Everything the program puts on the serial line to an RQ-880 and how it takes the radio's answers
// apart. Every command and every answer ends with ';'; numbers are zero-padded decimal digits.
// The read and the write build their command sequences only from what is here.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/menu/MenuWalk.h"

namespace larkspur {

// Commands with fixed texts.
inline constexpr std::string_view kTransceiverControlCommand = "TC 1;";
// Menu 61A, 61E and 62E of the selected bank set to "0", sent as one write.
inline constexpr std::string_view kPresetBurst = "EX06101000;EX06105000;EX06205000;";
inline constexpr std::string_view kAutoInformationOffCommand = "AI0;";
inline constexpr std::string_view kIdentityQuery = "ID;";
inline constexpr std::string_view kTypeQuery = "TY;";
// Band-group selection: "DC11;" for channels inside the VHF/UHF ranges (118-142, 152-174, 200-420,
// 450-512 MHz), "DC00;" for all others, HF and 144 MHz included.
inline constexpr std::string_view kBandGroupHfCommand = "DC00;";
inline constexpr std::string_view kBandGroupVuCommand = "DC11;";
inline constexpr std::string_view kScanStateQuery = "SC;";
inline constexpr std::string_view kScanStopCommand = "SC0;";
inline constexpr std::string_view kScanStopVfoCommand = "SC0;FR0;";
inline constexpr std::string_view kSubBandCommand = "SB1;";
inline constexpr std::string_view kTransmitVfoCommand = "FT0;";
inline constexpr std::string_view kMenuBankQuery = "MF;";
// Menu bank A or B selected.
inline constexpr std::string_view kSelectMenuBankACommand = "MF0;";
inline constexpr std::string_view kSelectMenuBankBCommand = "MF1;";

// The identity the radio must give in answer to "ID;".
inline constexpr std::string_view kRadioIdentity = "019";

// Channel numbers the radio knows: 000..299.
inline constexpr int kRadioChannelCount = 300;
// Program-scan channels (290..299) always carry both sides.
inline constexpr int kFirstScanEdgeChannel = 290;
// A channel-write command carries at most this many characters of a record.
inline constexpr std::size_t kChannelTextLimit = 46;
// Zeros after side digit and channel number in the clearing command and in an empty channel's answer.
inline constexpr std::size_t kEmptyChannelZeros = 41;

// True when the text may go onto the line inside one command: no ';' (which would end the command
// early and let the rest pass as a command of its own) and no control byte below 32.
bool IsLineSafeText(std::string_view text);

// The saved answer to "MF;" ("MF0" or "MF1") sent back to restore the radio's bank selection.
// Nothing when the saved text could not be sent safely.
std::optional<std::string> RestoreMenuBankCommand(std::string_view savedBank);

// "MR0nnn;" (receive side, side 0) or "MR1nnn;" (transmit side, side 1); "" for a channel or side
// the radio does not have.
std::string ReadChannelCommand(int side, int channel);

// "MW" + the first 46 characters of a channel record + ";". An empty record gives "" (nothing to
// send). Nothing when those characters hold a byte that may not go onto the line.
std::optional<std::string> WriteChannelCommand(std::string_view record);

// "MW0nnn" + 41 zeros + ";": empties channel nnn. "" for a channel the radio does not have.
std::string ClearChannelCommand(int channel);

// "EX" + the seven-character value address + ";". "" for an address outside the bank.
std::string MenuReadCommand(const MenuAddress& at);

// "EX" + address + value + ";". An empty value goes out as nothing for a menu without sub-items
// and as one blank for a sub-item value. "" for an address outside the bank; nothing when the value
// may not go onto the line.
std::optional<std::string> MenuSetCommand(const MenuAddress& at, std::string_view value);

// Leading characters dropped from an answer before it is kept.
inline constexpr std::size_t kDropNothing = 0;      // the "MF;" answer, kept whole
inline constexpr std::size_t kDropCommandName = 2;  // "ID", "TY", "SC", "MR" ...
inline constexpr std::size_t kDropMenuAddress = 9;  // "EX" and the seven address characters
// An assembled answer holds at most this many characters; the rest is dropped.
inline constexpr std::size_t kAnswerCapacity = 49;

// Assembles one answer text from received bytes: every ';' is discarded, the first `dropCount`
// other bytes are dropped, the rest are appended up to kAnswerCapacity. Answers that arrived
// together run together ("ID019;TY600;" gives "019TY600").
class AnswerAssembler {
public:
    explicit AnswerAssembler(std::size_t dropCount) : toDrop_(dropCount) {}

    void feed(char byte);
    void feed(std::string_view bytes);

    const std::string& text() const { return text_; }
    // A ';' has been seen: at least one answer arrived whole.
    bool complete() const { return complete_; }
    // Characters beyond kAnswerCapacity were dropped.
    bool overflowed() const { return overflowed_; }

private:
    std::size_t toDrop_;
    std::string text_;
    bool complete_ = false;
    bool overflowed_ = false;
};

std::string AssembleAnswer(std::string_view bytes, std::size_t dropCount);

// Drains an input queue into an assembler: while `count()` reports bytes, `readByte()` takes one.
// A line that keeps delivering cannot hold the caller: at most `byteLimit` bytes are taken.
inline constexpr std::size_t kAnswerDrainLimit = 4096;
template <typename CountFn, typename ReadFn>
void DrainInto(AnswerAssembler& answer, CountFn count, ReadFn readByte,
               std::size_t byteLimit = kAnswerDrainLimit)
{
    for (std::size_t taken = 0; taken < byteLimit && count() > 0; ++taken)
        answer.feed(static_cast<char>(readByte()));
}

// The answer to a query among the received bytes. The radio answers by echoing the command (its
// text without ';': "MR0005", "EX0450130", "TY"), then what it has to say, then ';'. Bytes in front
// of the echo are line noise and are dropped; bytes after the ';' are no part of this answer.
struct EchoedAnswer {
    enum class Status {
        Complete,    // the echo and its ';' are there
        Incomplete,  // the echo is there, its ';' not yet
        Missing,     // no echo anywhere in the bytes
    };
    Status status = Status::Missing;
    // The answer after the first `dropCount` characters of the echo, at most kAnswerCapacity long.
    std::string text;
};
EchoedAnswer FindEchoedAnswer(std::string_view received, std::string_view echo, std::size_t dropCount);

// A channel answer ("MR" removed) the document may hold: an empty channel, or a record whose fixed
// fields (everything before the name) are all there and all digits.
bool IsWellFormedChannelAnswer(std::string_view answer);

// A receive-side channel answer ("MR" removed) is empty when everything after the side digit and
// the channel number is '0'. An answer of four characters or fewer is empty too.
bool IsEmptyChannel(std::string_view answer);

// The transmit answer is kept as a side of its own when, after its first four characters, it
// differs from the stored receive record, or for the program-scan channels 290..299.
bool IsSplitChannel(std::string_view transmitAnswer, std::string_view receiveRecord, int channel);

}  // namespace larkspur
