/*
 * Builds the EditStep values the edit history records: each has a name made by Say for the window
 * to translate, a merge key and, for a read from the radio only, the radio type code before the
 * read. Most steps carry the empty merge key, so each such edit is a step of its own. A menu
 * value's key holds the bank and the value's address, so typing merges per value, and the comment
 * always uses the one key "comment".
 */
#include "model/history/EditStep.h"

#include <cstdio>

#include "model/menu/MenuStore.h"

namespace larkspur {
namespace {

// Only bank 1 is B; bank 0 and any other number give 'A'.
char BankLetter(int bank) { return bank == 1 ? 'B' : 'A'; }

// The row's code as its list line starts: "45A" of "45A:DTMF NUMBER MEMORY STORE".
std::string RowCode(int row)
{
    // A label without ':' makes find return npos, so substr keeps the whole label as the code.
    const std::string label = MenuRowLabel(row);
    return label.substr(0, label.find(':'));
}

}  // namespace

EditStep CutStep() { return {Say(kCutStep), "", std::nullopt}; }
EditStep PasteStep() { return {Say(kPasteStep), "", std::nullopt}; }
EditStep DeleteStep() { return {Say(kDeleteStep), "", std::nullopt}; }
EditStep SortStep() { return {Say(kSortStep), "", std::nullopt}; }
EditStep ImportCsvStep() { return {Say(kImportCsvStep), "", std::nullopt}; }

EditStep InsertEmptyChannelStep() { return {Say(kInsertEmptyChannelStep), "", std::nullopt}; }
EditStep DeleteAndMoveUpStep() { return {Say(kDeleteAndMoveUpStep), "", std::nullopt}; }
EditStep MoveUpStep() { return {Say(kMoveUpStep), "", std::nullopt}; }
EditStep MoveDownStep() { return {Say(kMoveDownStep), "", std::nullopt}; }

EditStep ChangeChannelsStep(int count)
{
    if (count == 1)
        return {Say(kChangeOneChannelStep), "", std::nullopt};
    // Any count but 1 takes the plural sentence with the number as plain text: 20 gives "Change 20
    // Channels", and 0 gives "Change 0 Channels".
    return {Say(kChangeChannelsStep, {Plain(std::to_string(count))}), "", std::nullopt};
}

EditStep ChannelStoredStep(int channel)
{
    char number[16];
    // %03d pads to three digits, so channel 12 is shown as "012" and channel 5 as "005"; the
    // 16-byte buffer holds any int.
    std::snprintf(number, sizeof number, "%03d", channel);
    return {Say(kChannelStoredStep, {Plain(number)}), "", std::nullopt};
}

EditStep MenuValueStep(int bank, int row, const MenuAddress& at)
{
    const std::string bankName = std::string("Menu ") + BankLetter(bank);
    // The name shows only the row's code, but the merge key is built from the bank and the value's
    // address, e.g. "Menu A " followed by MenuValueAddress(at); two values that share a row but
    // differ in address therefore stay separate steps.
    return {Say(bank == 1 ? kMenuBValueStep : kMenuAValueStep, {Plain(RowCode(row))}),
            bankName + " " + MenuValueAddress(at), std::nullopt};
}

EditStep CommentStep() { return {Say(kCommentStep), "comment", std::nullopt}; }

EditStep ReadFromRadioStep(const std::string& radioTypeBefore)
{
    return {Say(kReadFromRadioStep), "", radioTypeBefore};
}

}  // namespace larkspur
