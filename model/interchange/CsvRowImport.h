#pragma once
// The import of one channel list row, shared by the files that read its columns: frequencies, step
// and location in one, the shift, offset and tones in the other.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "model/channeleditor/EditorState.h"
#include "model/interchange/ChannelCsvRow.h"
#include "model/memory/ChannelTables.h"
#include "model/memory/FrequencyRules.h"

namespace larkspur::csvrow {

// The largest frequency an 11-digit Hz text holds.
constexpr std::int64_t kMaxHz = 99'999'999'999;

inline std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

inline const char* ShiftSign(ShiftChoice shift) { return shift == ShiftChoice::Plus ? "+" : "-"; }

// One row turned into the channel editor's state, then into records by the editor's save. A refusal
// ends the row; warnings are kept for a row that is taken.
class RowImport {
public:
    RowImport(const CsvHeader& header, const CsvRecord& record, const FrequencyRuleInputs& inputs)
        : header_(header), record_(record), inputs_(inputs)
    {}

    CsvRowResult Run(const std::map<int, int>& taken);

private:
    std::string_view Field(std::string_view name) const { return header_.Field(record_, name); }
    bool Refuse(std::string reason)
    {
        result_.refusal = std::move(reason);
        return false;
    }
    void Warn(std::string text) { result_.warnings.push_back(std::move(text)); }

    bool ReadLocation(const std::map<int, int>& taken);
    std::optional<int> ReadModeColumn(std::string_view column);
    std::optional<std::int64_t> ReadFrequency(std::string_view column);
    bool CheckUnit1200(std::string_view column, std::int64_t hz);
    bool StepHolds(StepListKind list, int position, int modeIndex, bool transmit) const;
    bool ReadStep(std::string_view column, int modeIndex, bool transmit, int preferredHz, StepListKind& list,
                  int& position);
    bool ReadOffset(std::string_view column);
    bool ReadUsualShift();
    bool ReadShift();
    bool ReadTones();
    std::optional<int> ReadTone(std::string_view column, std::string_view text, bool burstAllowed);
    void ReadName();
    bool ReadFlags();
    bool CheckShiftTransmits();
    bool CheckArrangement();
    bool Save();

    const CsvHeader& header_;
    const CsvRecord& record_;
    const FrequencyRuleInputs& inputs_;
    CsvRowResult result_;

    EditorState state_;
    std::int64_t rxHz_ = 0;
    std::int64_t txHz_ = 0;
    bool hasTx_ = false;  // split or program scan
    ShiftChoice wanted_ = ShiftChoice::Simplex;
    bool reverseWanted_ = false;
    bool keepShift_ = false;
};

}  // namespace larkspur::csvrow
