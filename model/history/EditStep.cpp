#include "model/history/EditStep.h"

#include <cstdio>

#include "model/menu/MenuStore.h"

namespace larkspur {
namespace {

char BankLetter(int bank) { return bank == 1 ? 'B' : 'A'; }

// The row's code as its list line starts: "45A" of "45A:DTMF NUMBER MEMORY STORE".
std::string RowCode(int row)
{
    const std::string label = MenuRowLabel(row);
    return label.substr(0, label.find(':'));
}

}  // namespace

EditStep CutStep() { return {"Cut", "", std::nullopt}; }
EditStep PasteStep() { return {"Paste", "", std::nullopt}; }
EditStep DeleteStep() { return {"Delete", "", std::nullopt}; }
EditStep SortStep() { return {"Sort", "", std::nullopt}; }
EditStep ImportCsvStep() { return {"Import CSV", "", std::nullopt}; }

EditStep InsertEmptyChannelStep() { return {"Insert Empty Channel", "", std::nullopt}; }
EditStep DeleteAndMoveUpStep() { return {"Delete and Move Up", "", std::nullopt}; }
EditStep MoveUpStep() { return {"Move Up", "", std::nullopt}; }
EditStep MoveDownStep() { return {"Move Down", "", std::nullopt}; }

EditStep ChangeChannelsStep(int count)
{
    return {"Change " + std::to_string(count) + (count == 1 ? " Channel" : " Channels"), "", std::nullopt};
}

EditStep ChannelStoredStep(int channel)
{
    char name[24];
    std::snprintf(name, sizeof name, "Channel %03d", channel);
    return {name, "", std::nullopt};
}

EditStep MenuValueStep(int bank, int row, const MenuAddress& at)
{
    const std::string bankName = std::string("Menu ") + BankLetter(bank);
    return {bankName + " " + RowCode(row), bankName + " " + MenuValueAddress(at), std::nullopt};
}

EditStep CommentStep() { return {"Comment", "comment", std::nullopt}; }

EditStep ReadFromRadioStep(const std::string& radioTypeBefore)
{
    return {"Read from Radio", "", radioTypeBefore};
}

}  // namespace larkspur
