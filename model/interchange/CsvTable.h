#pragma once
// Comma-separated text as spreadsheets and the common programming tools write it: fields separated by
// commas, a field in double quotes may hold commas, line ends and doubled quotes, records end at LF or
// CR LF, and a UTF-8 byte-order mark before the first record is skipped. Reading is bounded: a record
// longer than its limit is cut short and marked, and reading stops after a number of records.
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
    // `maxRecordBytes` bytes of a record are kept; `maxRecords` records are read at most, and no more
    // than `maxRecordBytes` times one more than that many bytes are taken from the input.
    CsvRecordReader(std::istream& in, std::size_t maxRecordBytes, std::size_t maxRecords);

    // The next record; false at the end of the input or once `maxRecords` were read.
    bool Next(CsvRecord& record);
    // True when reading stopped at a limit with input left over.
    bool StoppedAtLimit() const { return stoppedAtLimit_; }
    // The line the next record would start on.
    int Line() const { return line_; }

private:
    std::istream& in_;
    std::size_t maxRecordBytes_;
    std::size_t recordsLeft_;
    std::size_t bytesLeft_;
    int line_ = 1;
    bool started_ = false;
    bool stoppedAtLimit_ = false;
};

// One field as it is written: in double quotes (inner quotes doubled) when it holds a comma, a quote,
// a line end or blanks at either end; as it stands otherwise.
std::string CsvField(std::string_view text);

// A record's fields joined by commas and ended with CR LF.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace larkspur
