#include "model/interchange/CsvTable.h"

#include <istream>
#include <sstream>

namespace larkspur {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

CsvRecordReader::CsvRecordReader(std::istream& in, std::size_t maxRecordBytes, std::size_t maxBytes,
                                 char separator)
    : in_(in), maxRecordBytes_(maxRecordBytes), bytesLeft_(maxBytes), separator_(separator)
{}

bool CsvRecordReader::Next(CsvRecord& record)
{
    record = CsvRecord{};
    if (!started_) {
        started_ = true;
        for (const char mark : kUtf8Mark) {
            if (in_.peek() != static_cast<unsigned char>(mark))
                break;
            in_.get();
        }
    }
    if (in_.peek() == std::char_traits<char>::eof())
        return false;
    if (bytesLeft_ == 0) {
        stoppedAtLimit_ = true;
        return false;
    }
    record.line = line_;

    std::string field;
    std::size_t bytes = 0;
    bool quoted = false;      // inside a quoted part of the field
    bool afterQuote = false;  // the previous byte was a quote inside a quoted field
    const auto keep = [&](char c) {
        if (bytes < maxRecordBytes_) {
            field += c;
            ++bytes;
        } else {
            record.tooLong = true;
        }
    };
    char c = 0;
    while (true) {
        if (bytesLeft_ == 0) {
            // The byte budget is spent inside this record: reading ends, and a record left unfinished
            // is not given out (the report says from which line on nothing was read).
            if (in_.peek() == std::char_traits<char>::eof())
                break;
            stoppedAtLimit_ = true;
            line_ = record.line;
            return false;
        }
        if (!in_.get(c))
            break;
        --bytesLeft_;
        if (quoted) {
            if (c == '"') {
                quoted = false;
                afterQuote = true;
                continue;
            }
            if (c == '\n')
                ++line_;
            keep(c);
            continue;
        }
        if (c == '"') {
            // A quote right after a closing quote is a doubled quote; one in an unquoted field opens a
            // quoted part.
            if (afterQuote)
                keep('"');
            quoted = true;
            afterQuote = false;
            continue;
        }
        afterQuote = false;
        if (c == separator_) {
            record.fields.push_back(std::move(field));
            field.clear();
            continue;
        }
        if (c == '\n') {
            ++line_;
            break;
        }
        if (c == '\r' && in_.peek() == '\n')
            continue;
        keep(c);
    }
    record.unclosedQuote = quoted;
    record.fields.push_back(std::move(field));
    return true;
}

std::vector<std::string> CsvFields(std::string_view text, char separator)
{
    std::istringstream in{std::string(text)};
    CsvRecordReader reader(in, text.size() + 1, text.size() + 1, separator);
    CsvRecord record;
    reader.Next(record);
    return record.fields;
}

std::string CsvField(std::string_view text)
{
    const bool needsQuotes = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                             (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!needsQuotes)
        return std::string(text);
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"')
            field += '"';
        field += c;
    }
    field += '"';
    return field;
}

std::string CsvLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        line += CsvField(fields[i]);
    }
    line += "\r\n";
    return line;
}

}  // namespace larkspur
