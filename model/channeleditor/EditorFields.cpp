/*
 * Holds the channel editor's single field table, built once on first use, and the lookups over it.
 * Each entry ties a field to its control names and its EditorState member; list, check and option
 * fields get that member through generated Get/Set functions that convert it to and from an int. A
 * text field instead carries a member pointer, a byte capacity, a key filter and an Enter action.
 * FieldEntry finds an entry, FieldAccepts checks a number against the field's current choices, and
 * FieldText cuts a text to its capacity.
 */
#include "model/channeleditor/EditorFields.h"

#include <algorithm>
#include <type_traits>

#include "model/channeleditor/EditorArrangement.h"
#include "model/channeleditor/EditorKeyFilters.h"
#include "model/memory/ChannelTables.h"

namespace larkspur {

namespace {

// A state member as a field's number, whatever its type (int, bool, an enumeration).
template <auto Member>
int Get(const EditorState& state)
{
    // Converts a bool to 0 or 1 and an enumeration to its underlying value, so every non-text
    // field is read as an int.
    return static_cast<int>(state.*Member);
}

template <auto Member>
void Set(EditorState& state, int value)
{
    // Casts the int back to the member's own type and does no range check of its own; FieldAccepts
    // is where the range is tested.
    state.*Member = static_cast<std::remove_reference_t<decltype(state.*Member)>>(value);
}

// The number boxes take the same characters in every market.
template <KeyVerdict (*Filter)(int)>
KeyVerdict AnyMarket(int code, std::string_view)
{
    // Adapts a market-independent filter to the table's two-argument key signature by ignoring the
    // market code.
    return Filter(code);
}

std::vector<std::string> ModeNames(const EditorState&)
{
    std::vector<std::string> names;
    for (const ModeEntry& mode : ModeTable)
        names.emplace_back(mode.name);
    return names;
}

std::vector<std::string> RxSteps(const EditorState& state) { return StepListLabels(state.rxSteps); }
std::vector<std::string> TxSteps(const EditorState& state) { return StepListLabels(state.txSteps); }

std::vector<std::string> ToneNames(std::size_t count)
{
    // Takes the first `count` entries of ToneTable, so `count` must not exceed its size; CTCSS
    // uses only the first kCtcssCount tones.
    return {ToneTable.begin(), ToneTable.begin() + static_cast<std::ptrdiff_t>(count)};
}
std::vector<std::string> Tones(const EditorState&) { return ToneNames(ToneTable.size()); }
std::vector<std::string> CtcssTones(const EditorState&) { return ToneNames(kCtcssCount); }
std::vector<std::string> DcsCodes(const EditorState&) { return {DcsCodeTable.begin(), DcsCodeTable.end()}; }

std::vector<std::string> Groups(const EditorState&)
{
    std::vector<std::string> groups;
    // Ten entries, "0" to "9", so a list position equals the group number.
    for (int g = 0; g <= 9; ++g)
        groups.push_back(std::to_string(g));
    return groups;
}

EditorFieldEntry TextField(EditorField field, const char* control, std::string EditorState::*text,
                          std::size_t capacity, KeyVerdict (*key)(int, std::string_view),
                          EnterAction enter = EnterAction::None, FieldReaction reaction = FieldReaction::None)
{
    // Designated initializers leave the number, setNumber and entries pointers null, which is how
    // a text entry is told apart.
    return {.field = field,
            .kind = FieldKind::Text,
            .controls = {control},
            .reaction = reaction,
            .text = text,
            .capacity = capacity,
            .key = key,
            .enter = enter};
}

template <auto Member>
EditorFieldEntry ListField(EditorField field, const char* control,
                          std::vector<std::string> (*entries)(const EditorState&),
                          FieldReaction reaction = FieldReaction::None)
{
    // `entries` is a function rather than a fixed list, so a step list's choices follow the mode
    // the state holds.
    return {.field = field,
            .kind = FieldKind::List,
            .controls = {control},
            .reaction = reaction,
            .number = &Get<Member>,
            .setNumber = &Set<Member>,
            .entries = entries};
}

template <auto Member>
EditorFieldEntry CheckField(EditorField field, const char* control,
                           FieldReaction reaction = FieldReaction::None)
{
    return {.field = field,
            .kind = FieldKind::Check,
            .controls = {control},
            .reaction = reaction,
            .number = &Get<Member>,
            .setNumber = &Set<Member>};
}

template <auto Member>
EditorFieldEntry OptionsField(EditorField field, std::array<const char*, kMaxFieldControls> controls,
                             FieldReaction reaction = FieldReaction::None)
{
    return {.field = field,
            .kind = FieldKind::Options,
            .controls = controls,
            .reaction = reaction,
            .number = &Get<Member>,
            .setNumber = &Set<Member>};
}

const std::vector<EditorFieldEntry>& Table()
{
    using enum EditorField;
    using S = EditorState;
    // The lambda runs once, on the first call, and the function-local static gives later calls the
    // same vector.
    static const std::vector<EditorFieldEntry> table = [] {
        // This table has one entry for every EditorField value, so the search in FieldEntry always
        // finds one.
        std::vector<EditorFieldEntry> fields{
            TextField(ChannelNumber, "Edit5", &S::numberText, kChannelNumberBoxLength,
                      AnyMarket<NumberBoxKey>, EnterAction::None, FieldReaction::PickChannel),
            TextField(RxFrequency, "Edit1", &S::rxFrequency, kFrequencyBoxLength, AnyMarket<FrequencyBoxKey>,
                      EnterAction::Recheck),
            ListField<&S::rxMode>(RxMode, "ComboBox1", ModeNames, FieldReaction::RoundForRxMode),
            ListField<&S::rxStep>(RxStep, "ComboBox7", RxSteps),
            TextField(TxFrequency, "Edit3", &S::txFrequency, kFrequencyBoxLength, AnyMarket<FrequencyBoxKey>,
                      EnterAction::Recheck),
            ListField<&S::txMode>(TxMode, "ComboBox2", ModeNames, FieldReaction::RebuildTxSteps),
            ListField<&S::txStep>(TxStep, "ComboBox8", TxSteps),
            // Simplex, plus, minus, the special shift, split: the values of ShiftChoice.
            OptionsField<&S::shift>(
                Shift, {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton5", "RadioButton4"},
                FieldReaction::ArrangeForShift),
            TextField(Offset, "Edit2", &S::offset, kOffsetBoxLength, AnyMarket<OffsetBoxKey>,
                      EnterAction::NormalizeOffset),
            CheckField<&S::reverse>(Reverse, "CheckBox1", FieldReaction::RecheckWhenOn),
            // No tone, Tone, CTCSS, DCS: the values of ToneKind; unchecking the checked box is no tone.
            OptionsField<&S::tone>(Tone, {nullptr, "CheckBox2", "CheckBox3", "CheckBox4"}),
            ListField<&S::toneIndex>(ToneFrequency, "ComboBox3", Tones),
            ListField<&S::ctcssIndex>(CtcssFrequency, "ComboBox4", CtcssTones),
            ListField<&S::dcsIndex>(DcsCode, "ComboBox5", DcsCodes),
            ListField<&S::group>(Group, "ComboBox6", Groups),
            TextField(Name, "Edit4", &S::name, kNameBoxLength, NameBoxKey),
            CheckField<&S::lockOut>(LockOut, "CheckBox5"),
        };
        // Only the name's bytes are read in the market's encoding; all other text boxes are
        // treated as ASCII.
        for (EditorFieldEntry& fieldEntry : fields)
            fieldEntry.marketEncoded = fieldEntry.field == Name;
        return fields;
    }();
    return table;
}

std::size_t OptionCount(const EditorFieldEntry& fieldEntry)
{
    std::size_t count = fieldEntry.controls.size();
    // Only trailing null controls are dropped. The Tone entry, {nullptr, CheckBox2, CheckBox3,
    // CheckBox4, nullptr}, counts 4 options, so option 0 (no tone) stays valid without a control;
    // Shift counts 5.
    while (count > 0 && fieldEntry.controls[count - 1] == nullptr)
        --count;
    return count;
}

}  // namespace

std::span<const EditorFieldEntry> EditorFields() { return Table(); }

const EditorFieldEntry& FieldEntry(EditorField field)
{
    const auto& table = Table();
    // The result is dereferenced without checking against end; this is sound only because the
    // table lists every field.
    return *std::find_if(table.begin(), table.end(),
                         [field](const EditorFieldEntry& fieldEntry) { return fieldEntry.field == field; });
}

bool FieldAccepts(const EditorFieldEntry& fieldEntry, const EditorState& state, int value)
{
    switch (fieldEntry.kind) {
    // Text fields take no numeric value; their content goes through FieldText.
    case FieldKind::Text: return false;
    // The entries are rebuilt from the state on every call, so a step position is checked against
    // the list the current mode shows.
    case FieldKind::List: return value >= 0 && static_cast<std::size_t>(value) < fieldEntry.entries(state).size();
    case FieldKind::Check: return value == 0 || value == 1;
    case FieldKind::Options: return value >= 0 && static_cast<std::size_t>(value) < OptionCount(fieldEntry);
    }
    return false;
}

std::string FieldText(const EditorFieldEntry& fieldEntry, std::string_view text)
{
    // The cut is in bytes: with a capacity of 8, "ABCDEFGHIJ" is stored as "ABCDEFGH"; a shorter
    // text is kept whole.
    return std::string(text.substr(0, fieldEntry.capacity));
}

}  // namespace larkspur
