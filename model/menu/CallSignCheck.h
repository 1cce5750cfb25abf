#pragma once
// The check of the call sign boxes (62A, 62B) that runs on every change of their text: at most six
// letters and digits, optionally followed by one "-" and a number 1 to 15 without a leading zero.
#include <string>
#include <string_view>

namespace larkspur {

inline constexpr char kNoCallSign[] = "NOCALL";  // what an empty call sign box stores

struct CallSignCheck {
    bool refused = false;   // the text broke the rules: the user is told, the box shows `boxText`
    std::string boxText;    // what the box shows afterwards (a refused text gives way to the last valid one)
    std::string lastValid;  // the last text that passed, remembered for the next check
    std::string stored;     // the value stored for the row
};

// `text` is the box's new text, `lastValid` the call sign remembered from the last check. A trailing
// "-" is stored without the dash while the box keeps it; a leading "-" is removed.
CallSignCheck CheckCallSign(std::string_view text, std::string_view lastValid);

}  // namespace larkspur
