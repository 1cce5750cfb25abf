#include "model/document/TextLineReader.h"

#include <istream>

namespace larkspur {

TextLineReader::TextLineReader(std::istream& in, std::size_t keep, std::size_t limit)
    : in_(in), keep_(keep), left_(limit)
{}

bool TextLineReader::Next(std::string& line)
{
    line.clear();
    if (ended_)
        return false;
    bool any = false;  // a byte of this line was consumed, so the line exists even if empty
    char c = 0;
    while (left_ > 0 && in_.get(c)) {
        --left_;
        if (c == kTextEndByte)
            break;
        any = true;
        if (c == '\n')
            return true;
        if (c != '\r' && line.size() < keep_)
            line += c;
    }
    ended_ = true;
    return any;
}

}  // namespace larkspur
