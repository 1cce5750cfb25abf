#pragma once
// Comma-separated text as spreadsheets and the common programming tools write it: fields separated by
// commas (or, as spreadsheets in much of Europe save them, by semicolons), a field in double quotes may
// hold separators, line ends and doubled quotes, records end at LF or CR LF, and a UTF-8 byte-order
// mark before the first record is skipped. Reading is bounded: a record longer than its limit is cut
// short and marked, and reading stops once a byte budget is spent.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace larkspur {

struct CsvRecord {
    std::vector<std::string> fields;
    int line = 0;                // the line the record starts on, from 1
    bool tooLong = false;        // the record passed the length limit; the rest of it was skipped
    bool unclosedQuote = false;  // the input ended inside a quoted field
};

class CsvRecordReader {
public:
    // `maxRecordBytes` bytes of a record are kept; no more than `maxBytes` bytes are taken from the
    // input in all.
    CsvRecordReader(std::istream& in, std::size_t maxRecordBytes, std::size_t maxBytes, char separator = ',');

    // The next record; false at the end of the input or once the byte budget is spent.
    bool Next(CsvRecord& record);
    // True when reading stopped at the byte budget with input left over.
    bool StoppedAtLimit() const { return stoppedAtLimit_; }
    // The line the next record would start on.
    int Line() const { return line_; }

private:
    std::istream& in_;
    std::size_t maxRecordBytes_;
    std::size_t bytesLeft_;
    char separator_;
    int line_ = 1;
    bool started_ = false;
    bool stoppedAtLimit_ = false;
};

// The fields of one line of text split at `separator`, with the quoting of a record.
std::vector<std::string> CsvFields(std::string_view text, char separator);

// One field as it is written: in double quotes (inner quotes doubled) when it holds a comma, a quote,
// a line end or blanks at either end; as it stands otherwise.
std::string CsvField(std::string_view text);

// A record's fields joined by commas and ended with CR LF.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace larkspur
