#pragma once
// How the read engine's fuzz target takes its input apart, shared with the seed maker that records a
// real radio's answers in the same form.
//
// Byte 0 picks the transfer mode, byte 1 how the line delivers answers (the piece size in its low
// three bits, the gap between pieces in 10 ms units above them). Then one record per command the
// engine writes: a control byte, a length byte and that many answer bytes. The control byte's low
// two bits say what becomes of the answer (kAnswerAtOnce, kAnswerLate, kSilentThenStray,
// kAnswerThenCancel), its upper
// six bits a delay in 40 ms units. Once the records run out the radio stays silent.
#include <cstdint>

namespace larkspur::fuzz {

inline constexpr std::uint8_t kAnswerAtOnce = 0;      // the answer is on the line as the write returns
inline constexpr std::uint8_t kAnswerLate = 1;        // the answer follows after the delay
inline constexpr std::uint8_t kSilentThenStray = 2;   // no answer; the bytes come by themselves later
inline constexpr std::uint8_t kAnswerThenCancel = 3;  // as at once, and the user cancels after the delay
inline constexpr int kDelayUnitMs = 40;               // 63 units run past the answer time-out

}  // namespace larkspur::fuzz
