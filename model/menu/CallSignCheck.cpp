#include "model/menu/CallSignCheck.h"

namespace larkspur {

namespace {

constexpr int kMaxCallSignCharacters = 6;  // letters and digits before the dash
constexpr int kMaxSuffix = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCallSignCharacter(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || c == '-'; }

// The rules of a call sign without a leading dash.
bool PassesCallSignRules(std::string_view text)
{
    bool ok = true;
    int dashes = 0;
    int characters = 0;
    std::string suffix;
    for (const char c : text) {
        if (!IsCallSignCharacter(c))
            return false;
        if (c == '-') {
            if (++dashes >= 2)
                ok = false;
            continue;
        }
        ++characters;
        if (dashes == 0) {
            if (characters > kMaxCallSignCharacters)
                ok = false;
        } else if (dashes == 1) {
            if (!IsDigit(c)) {
                ok = false;
            } else {
                suffix += c;
                if (suffix == "0" || suffix.size() > 2 || std::stoi(suffix) > kMaxSuffix)
                    ok = false;
            }
        }
    }
    return ok;
}

}  // namespace

CallSignCheck CheckCallSign(std::string_view text, std::string_view lastValid)
{
    // A leading dash is taken out of the box and the rest checked as if it had been typed so; when
    // that rest breaks the rules too, the last valid call sign comes back.
    bool dashRemoved = false;
    while (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
        dashRemoved = true;
    }
    CallSignCheck check;
    std::string callSign;
    const bool passes = PassesCallSignRules(text);
    if (passes) {
        check.boxText = std::string(text);
        callSign = check.boxText;
        if (!callSign.empty() && callSign.back() == '-')
            callSign.pop_back();
        check.lastValid = callSign;
    } else {
        check.boxText = std::string(lastValid);
        check.lastValid = std::string(lastValid);
        callSign = check.lastValid;
    }
    check.refused = dashRemoved || !passes;
    check.stored = callSign.empty() ? std::string(kNoCallSign) : callSign;
    return check;
}

}  // namespace larkspur
