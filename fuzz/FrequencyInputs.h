#pragma once
// The radio set-up the frequency rules depend on, chosen by one fuzzer byte: the market code (every
// market, and codes of no market) in its low bits, the type bit, the 1200 MHz unit and the 9 kHz step
// in its high bits.
#include <cstdint>
#include <iterator>
#include <string_view>

#include "model/memory/FrequencyRules.h"

namespace larkspur::fuzz {

inline FrequencyRuleInputs FrequencyInputsOf(std::uint8_t flags)
{
    static constexpr std::string_view kMarkets[] = {"K", "K2", "M", "X", "E", "E2", "E3", "E4", "E5", "J"};
    FrequencyRuleInputs inputs;
    inputs.marketCode = kMarkets[flags % std::size(kMarkets)];
    inputs.typeBit1Clear = (flags & 0x10) != 0;
    inputs.unit1200 = (flags & 0x20) != 0;
    inputs.nineKhzStepEnabled = (flags & 0x40) != 0;
    return inputs;
}

}  // namespace larkspur::fuzz
