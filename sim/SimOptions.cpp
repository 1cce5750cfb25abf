/*
 * Turns larkspur-sim's arguments into a SimOptions. ParseSimOptions walks the list once: three
 * flags stand alone, and every other name takes the next argument as its value. Each value is
 * checked for its option and written to the options or to their RadioFaults and ChaosSettings, a
 * later repeat overwriting an earlier one. The first bad argument stops the walk with a message in
 * `error`. Byte-valued options go through DecodeBytes, and kSimUsage is the text for --help.
 */
#include "sim/SimOptions.h"

#include <charconv>

namespace larkspur {

const char kSimUsage[] =
    "Usage: larkspur-sim [OPTIONS]\n"
    "A simulated RQ-880 on a pseudo-terminal. Prints the terminal's device path on the first line,\n"
    "then serves until SIGINT or SIGTERM.\n"
    "\n"
    "  --load FILE.lkp          start with the channels and menus of a channel file\n"
    "  --save FILE.lkp          write the radio's contents to a channel file at the end\n"
    "  --transcript FILE        write every command received, one per line, as it arrives\n"
    "  --link PATH              make PATH a symbolic link to the terminal\n"
    "  --type CODE              the type the radio reports (default 600)\n"
    "  --identity TEXT          the identity the radio reports (default 019)\n"
    "  --scanning               both band groups report a running scan\n"
    "Faults:\n"
    "  --silent N               no answer to the N-th command (counted from 1)\n"
    "  --silent-prefix TEXT     no answer to any command starting with TEXT\n"
    "  --burst PREFIX=BYTES     follow the answer to a command starting with PREFIX with BYTES\n"
    "  --noise PREFIX=BYTES     send BYTES in front of the answer to a command starting with PREFIX\n"
    "  --garbage BYTES          send BYTES after each unanswered command ...\n"
    "  --garbage-after N        ... or after the N-th command only\n"
    "  --long-answer PREFIX     answers to commands starting with PREFIX run past 49 characters\n"
    "  --delay MS               wait MS milliseconds before each answer\n"
    "  --hang-up-after N        drop the line after the N-th command\n"
    "  --drop-write CHANNEL     take the writes to CHANNEL (0-299) without storing them\n"
    "  --chaos SEED             misbehave at random, drawn from SEED: late, split, dropped answers,\n"
    "                           stray bytes, garbage, bursts of unasked answers, a hang-up\n"
    "  --chaos-rate RATE        the chance per command that the line misbehaves (default 0.01)\n"
    "  --chaos-log FILE         write every fault the chaos mode applied, one per line, at the end\n"
    "  --line-speed BPS         pace both directions as a serial line at BPS bit/s (10 bits a byte)\n"
    "  --help                   this text\n"
    "  --version                the program's version\n"
    "BYTES may hold \\xHH for any byte.\n";

namespace {

template <typename Number>
bool ToNumber(const std::string& text, Number& value)
{
    // The whole text must parse: "12abc", "", " 12" and "+12" fail, as do values out of the type's
    // range. For the unsigned seed a '-' already fails in from_chars; for the others the >= 0 test
    // rejects negatives, and for a double it also rejects "nan".
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end && value >= 0;
}

bool ToCount(const std::string& text, int& value) { return ToNumber(text, value); }

int HexDigit(char c)
{
    // Returns -1 for a character that is not a hex digit, which makes DecodeBytes copy the
    // sequence as it stands.
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string DecodeBytes(const std::string& text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The double backslash is checked first, so the text \\x41 gives one backslash followed by
        // the literal characters x41, not a byte.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') {
            bytes += '\\';
            ++i;
        } else if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' &&
                   HexDigit(text[i + 2]) >= 0 && HexDigit(text[i + 3]) >= 0) {
            // "\x0D" gives 0*16 + 13, byte 13. A short or non-hex sequence such as "\xZ1", or a
            // trailing "\x4", falls to the copy branch instead.
            bytes += static_cast<char>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]));
            i += 3;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& options, std::string& error)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help") {
            options.help = true;
            continue;
        }
        if (name == "--version") {
            options.version = true;
            continue;
        }
        if (name == "--scanning") {
            options.scanning = true;
            continue;
        }
        // Any name other than the three flags needs a value. The message says "unknown argument"
        // for a word without a leading "--".
        if (i + 1 >= args.size()) {
            error = name.rfind("--", 0) == 0 ? name + " needs a value" : "unknown argument " + name;
            return false;
        }
        // The value is consumed even for an unknown name, which is only reported at the end of the
        // chain.
        const std::string& value = args[++i];
        RadioFaults& f = options.faults;
        int count = 0;
        // This is tried on every value; only the options that need a count look at the result.
        const bool isCount = ToCount(value, count);
        if (name == "--load")
            options.load = value;
        else if (name == "--save")
            options.save = value;
        else if (name == "--transcript")
            options.transcript = value;
        else if (name == "--link")
            options.link = value;
        else if (name == "--type")
            options.type = value;
        else if (name == "--identity")
            options.identity = value;
        else if (name == "--silent-prefix")
            f.silentPrefix = value;
        else if (name == "--long-answer")
            f.longAnswerPrefix = value;
        else if (name == "--garbage")
            f.garbage = DecodeBytes(value);
        else if (name == "--chaos-log")
            options.chaosLog = value;
        else if (name == "--chaos") {
            // The seed is unsigned 64-bit, so any sign fails. Chaos mode is switched on only by a
            // seed that parses.
            if (!ToNumber(value, options.chaos.seed)) {
                error = "--chaos takes a seed, a whole number";
                return false;
            }
            options.chaos.enabled = true;
        } else if (name == "--chaos-rate") {
            double rate = -1;
            // Allowed values run from 0 to 1 inclusive; "inf" passes ToNumber but fails this test.
            if (!ToNumber(value, rate) || rate > 1) {
                error = "--chaos-rate takes a number from 0 to 1";
                return false;
            }
            options.chaos.rate = rate;
        } else if (name == "--line-speed") {
            if (!isCount || count < 300 || count > 1'000'000) {
                error = "--line-speed takes a speed from 300 to 1000000 bit/s";
                return false;
            }
            options.lineSpeed = count;
        } else if (name == "--drop-write") {
            // 300 (kChannels) is the first value out of range; negatives already fail ToCount.
            if (!isCount || count >= RadioModel::kChannels) {
                error = "--drop-write takes a channel from 0 to 299";
                return false;
            }
            f.dropWriteChannel = count;
        } else if (name == "--burst" || name == "--noise") {
            const std::size_t eq = value.find('=');
            // An empty prefix would never match in RadioModel, so "=BYTES" is refused. The split
            // is at the first '=', so BYTES may itself hold '='; only BYTES is decoded, not the
            // prefix.
            if (eq == 0 || eq == std::string::npos) {
                error = name + " takes PREFIX=BYTES";
                return false;
            }
            (name == "--burst" ? f.burstPrefix : f.noisePrefix) = value.substr(0, eq);
            (name == "--burst" ? f.burstExtra : f.noise) = DecodeBytes(value.substr(eq + 1));
        } else if (name == "--silent" || name == "--garbage-after" || name == "--delay" ||
                   name == "--hang-up-after") {
            // Zero is accepted and leaves each fault off, except --garbage-after 0, which sends
            // garbage after each unanswered command.
            if (!isCount) {
                error = name + " takes a whole number";
                return false;
            }
            if (name == "--silent")
                f.silentCommand = count;
            if (name == "--garbage-after")
                f.garbageAfter = count;
            if (name == "--delay")
                f.answerDelayMs = count;
            if (name == "--hang-up-after")
                f.hangUpAfter = count;
        } else {
            error = "unknown option " + name;
            return false;
        }
    }
    // --help and --version also end here with true; the caller decides what to do with them.
    return true;
}

}  // namespace larkspur
