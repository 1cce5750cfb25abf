#pragma once
// What the fuzz targets share: a property check that stops the run with the input kept as a crash, and
// a reader that takes the fuzzer's bytes apart into choices and texts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// A property that must hold for every input; a failure aborts, and libFuzzer keeps the input.
#define LARKSPUR_FUZZ_CHECK(condition, what)                                                                 \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: property failed: %s (%s)\n", __FILE__, __LINE__, what, #condition); \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

namespace larkspur::fuzz {

// The fuzzer's bytes read front to back; once they run out every read yields zero or "".
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(reinterpret_cast<const char*>(data), size)
    {}

    bool Empty() const { return bytes_.empty(); }
    std::uint8_t Byte()
    {
        if (bytes_.empty())
            return 0;
        const auto value = static_cast<std::uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return value;
    }
    // The next `count` bytes (fewer at the end).
    std::string_view Take(std::size_t count)
    {
        const std::string_view taken = bytes_.substr(0, count);
        bytes_.remove_prefix(taken.size());
        return taken;
    }
    // A text whose length is given by the byte before it.
    std::string_view Text() { return Take(Byte()); }
    // Everything not read yet.
    std::string_view Rest() { return Take(bytes_.size()); }

private:
    std::string_view bytes_;
};

// The radio type codes the targets try: every market and both kinds of type bits.
inline constexpr std::string_view kFuzzRadioTypes[] = {"600", "682", "6A0", "630", "680", "640",
                                                       "6C0", "620", "610", "660", "690", "E20",
                                                       "E10", "F82", "a00", "",    "60"};

inline std::string_view RadioTypeOf(std::uint8_t choice)
{
    return kFuzzRadioTypes[choice % (sizeof kFuzzRadioTypes / sizeof kFuzzRadioTypes[0])];
}

}  // namespace larkspur::fuzz
