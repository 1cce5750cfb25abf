/*
 * Moves a simulated radio's channels and menu values to and from a Document, and through it to and
 * from channel files. Each direction visits the receive and transmit record of every channel (the
 * radio's sides 0 and 1). It also visits every menu address of each bank, in the radio's walk
 * order.
 */
#include "sim/RadioContents.h"

#include <filesystem>
#include <fstream>

#include "model/document/ChannelFile.h"
#include "model/document/Document.h"
#include "model/document/DocumentLifecycle.h"
#include "sim/RadioModel.h"

namespace larkspur {

namespace {

template <typename Visit>
void ForEachMenuValue(Visit visit)
{
    for (int bank = 0; bank < RadioModel::kBanks; ++bank) {
        // Each bank's walk starts from a default MenuAddress; the do-while visits that first
        // address before NextMenuAddress moves on, and stops when it returns false.
        MenuAddress at;
        do
            visit(bank, at);
        while (NextMenuAddress(at, MenuWalkKind::Radio));
    }
}

}  // namespace

void LoadRadioContents(RadioModel& radio, const Document& doc)
{
    for (int channel = 0; channel < RadioModel::kChannels; ++channel) {
        radio.setChannel(channel, 0, doc.channels.Record(channel, ChannelSide::Receive));
        radio.setChannel(channel, 1, doc.channels.Record(channel, ChannelSide::Transmit));
    }
    ForEachMenuValue([&](int bank, const MenuAddress& at) {
        radio.setMenuValue(bank, at, doc.menus.GetMenuValue(bank, at));
    });
}

void StoreRadioContents(const RadioModel& radio, Document& doc)
{
    doc.SetRadioType(radio.type());
    // Cleared first, so nothing of the document's earlier channels remains beyond what the loop
    // writes.
    doc.channels.ClearAllChannels();
    for (int channel = 0; channel < RadioModel::kChannels; ++channel) {
        doc.channels.SetRecord(channel, ChannelSide::Receive, radio.channel(channel, 0));
        doc.channels.SetRecord(channel, ChannelSide::Transmit, radio.channel(channel, 1));
    }
    ForEachMenuValue([&](int bank, const MenuAddress& at) {
        doc.menus.SetMenuValue(bank, at, radio.menuValue(bank, at));
    });
}

bool LoadRadioFile(RadioModel& radio, const std::string& path)
{
    std::error_code ec;
    // A directory is refused before any stream is opened. Passing ec keeps a failed check from
    // throwing, and such a path goes on to the open.
    if (std::filesystem::is_directory(path, ec))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    Document doc;
    // The type is set before NewDocument and the file read, so both work as the radio's current
    // type holds a document.
    doc.SetRadioType(radio.type());
    NewDocument(doc);
    ReadChannelFile(doc, in);
    LoadRadioContents(radio, doc);
    return true;
}

bool SaveRadioFile(const RadioModel& radio, const std::string& path)
{
    Document doc;
    StoreRadioContents(radio, doc);
    return SaveChannelFile(doc, path);
}

}  // namespace larkspur
