// What the session tells its listeners for each operation: how the change came about, which parts of
// the document it touched, and exactly which channels and menu rows of which bank.
#include "model/session/DocumentSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/document/ChannelFile.h"
#include "model/menu/MenuTable.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/ScratchFolderTest.h"

namespace larkspur {
namespace {

namespace fs = std::filesystem;

// The list row that shows (menu, sub) in a radio type that has every row.
int RowOf(int menu, int sub)
{
    // Each row's address comes from MenuRowAt, and the first row whose menu and sub both match is
    // returned, so the scan costs one pass over kMenuRowCount rows.
    for (int row = 0; row < kMenuRowCount; ++row) {
        const MenuRowAddress at = MenuRowAt(row);
        if (at.menu == menu && at.sub == sub)
            return row;
    }
    // No row shows that pair. The test asserts both looked-up rows are non-negative before any
    // case runs, so a missing row fails there instead of becoming an expectation about row -1.
    return -1;
}

// The channel is written through session.Apply with a ChannelStoredStep, so the session records
// and reports it like any user edit. Only the receive record is set.
void StoreChannel(DocumentSession& session, int channel, const char* name)
{
    session.Apply(ChannelStoredStep(channel), [&](Document& doc) {
        doc.channels.SetRecord(channel, ChannelSide::Receive, test::ChannelRecord('0', channel, {.name = name}));
    });
}

// One notice as a case wants to hear it. The channel and menu-row lists are compared only when
// replacement is None; a replacement is checked for every bit set instead.
struct Expected {
    ChangeCause cause;
    Replacement replacement;
    DocumentChange parts;
    std::vector<int> channels;                       // every channel reported, in order
    std::vector<std::pair<int, int>> menuRows;       // every (bank, row) reported
};

using ChangeNoticeTest = test::ScratchFolderTest;

TEST_F(ChangeNoticeTest, EachOperationTellsHowAndWhatItChanged)
{
    // The file is saved before any case runs, so Open, the command-line case and Save all have a
    // real file on disk.
    const fs::path file = folder_ / "club.lkp";
    Document saved;
    saved.SetComment("club");
    ASSERT_TRUE(SaveChannelFile(saved, file.string()));
    // This is the row for menu 1, sub 0, in bank 1; it is the only row the Menu B case may report.
    const int menu01 = RowOf(1, 0);
    // The DTMF case writes entry 13 but expects the row looked up with sub 0, so the test holds
    // that every DTMF entry reports on that one row.
    const int dtmfRow = RowOf(kDtmfMenu, 0);
    ASSERT_GE(menu01, 0);
    ASSERT_GE(dtmfRow, 0);

    // setUp runs before the listener is attached, so its own notices never reach `heard`. An empty
    // `expected` means the run must produce no notice at all, as for the correction, the empty
    // paste and the failed Open.
    const struct {
        const char* operation;
        std::function<void(DocumentSession&)> setUp;  // not heard
        std::function<void(DocumentSession&)> run;
        std::optional<Expected> expected;              // nothing heard when empty
    } cases[] = {
        {"a channel stored", nullptr, [](DocumentSession& s) { StoreChannel(s, 7, "RPT"); },
         Expected{ChangeCause::Edit, Replacement::None, DocumentChange::Channels, {7}, {}}},
        {"a cut over two channels", [](DocumentSession& s) { StoreChannel(s, 7, "A"); StoreChannel(s, 9, "B"); },
         [](DocumentSession& s) {
             // Every channel is cleared, but only 7 and 9 held anything. The expected notice lists
             // just those two, the channels whose contents actually differ.
             s.Apply(DeleteStep(), [](Document& doc) { doc.channels.ClearAllChannels(); });
         },
         Expected{ChangeCause::Edit, Replacement::None, DocumentChange::Channels, {7, 9}, {}}},
        {"a value of Menu B", nullptr,
         [](DocumentSession& s) {
             // Step and write both name bank 1 and menu 1, so the notice should name exactly (1,
             // menu01) and no channel.
             s.Apply(MenuValueStep(1, 1, {.menu = 1}),
                     [](Document& doc) { doc.menus.SetMenuValue(1, {.menu = 1}, "3"); });
         },
         Expected{ChangeCause::Edit, Replacement::None, DocumentChange::Menus, {}, {{1, menu01}}}},
        {"a DTMF code of Menu A", nullptr,
         [](DocumentSession& s) {
             // Bank 0 here is Menu A. The expected row is dtmfRow, not a row of its own for entry
             // 13.
             s.Apply(MenuValueStep(0, 52, {.menu = kDtmfMenu, .entry = 13}), [](Document& doc) {
                 doc.menus.SetMenuValue(0, {.menu = kDtmfMenu, .entry = 13}, "123");
             });
         },
         Expected{ChangeCause::Edit, Replacement::None, DocumentChange::Menus, {}, {{0, dtmfRow}}}},
        {"the comment", nullptr,
         [](DocumentSession& s) { s.Apply(CommentStep(), [](Document& doc) { doc.SetComment("73"); }); },
         Expected{ChangeCause::Edit, Replacement::None, DocumentChange::Comment, {}, {}}},
        {"an edit that moved nothing", nullptr, [](DocumentSession& s) { s.Apply(PasteStep(), [](Document&) {}); },
         std::nullopt},
        {"undo", [](DocumentSession& s) { StoreChannel(s, 12, "A"); }, [](DocumentSession& s) { s.Undo(); },
         Expected{ChangeCause::Undo, Replacement::None, DocumentChange::Channels, {12}, {}}},
        {"redo",
         [](DocumentSession& s) {
             // Both the store and its undo happen in setUp, so only the redo is heard, and it must
             // name channel 12 again with cause Redo.
             StoreChannel(s, 12, "A");
             s.Undo();
         },
         [](DocumentSession& s) { s.Redo(); },
         Expected{ChangeCause::Redo, Replacement::None, DocumentChange::Channels, {12}, {}}},
        {"the unit switched", nullptr, [](DocumentSession& s) { s.SetUnit1200(true); },
         Expected{ChangeCause::Setting, Replacement::None, DocumentChange::RadioType, {}, {}}},
        {"the document's own correction", nullptr,
         [](DocumentSession& s) { s.Correct([](Document& doc) { doc.menus.SetMenuValue(0, {.menu = 1}, "2"); }); },
         std::nullopt},
        {"a read begins", nullptr, [](DocumentSession& s) { s.BeginRead(); },
         Expected{ChangeCause::ReadStarted, Replacement::None, DocumentChange::File, {}, {}}},
        {"a read abandoned", [](DocumentSession& s) { s.BeginRead(); }, [](DocumentSession& s) { s.AbandonRead(); },
         Expected{ChangeCause::ReadAbandoned, Replacement::None, DocumentChange::File, {}, {}}},
        {"a read applied", [](DocumentSession& s) { s.BeginRead(); },
         [](DocumentSession& s) {
             // ReadCopy gives a Document the test can change and hand back through ApplyRead.
             // Although only channel 3 differs, a replacement must report every channel and row.
             Document read = s.ReadCopy();
             read.channels.SetRecord(3, ChannelSide::Receive, test::ChannelRecord('0', 3));
             s.ApplyRead(read, "600");
         },
         Expected{ChangeCause::Replaced, Replacement::Read, DocumentChange::Everything, {}, {}}},
        {"a backup opened",
         nullptr,
         [](DocumentSession& s) {
             // This follows the same path with no BeginRead and with Replacement::Backup passed.
             // The read case leaves that argument out and expects Read, so the argument chooses
             // the replacement reported.
             Document backup = s.ReadCopy();
             backup.channels.SetRecord(3, ChannelSide::Receive, test::ChannelRecord('0', 3));
             s.ApplyRead(backup, "600", Replacement::Backup);
         },
         Expected{ChangeCause::Replaced, Replacement::Backup, DocumentChange::Everything, {}, {}}},
        {"New", nullptr, [](DocumentSession& s) { s.New(); },
         Expected{ChangeCause::Replaced, Replacement::New, DocumentChange::Everything, {}, {}}},
        {"Open", nullptr,
         [&file](DocumentSession& s) { ASSERT_TRUE(s.Open(file.string(), OpenMenus::AsHeld).Done()); },
         Expected{ChangeCause::Replaced, Replacement::Open, DocumentChange::Everything, {}, {}}},
        {"the command line's file", nullptr,
         [&file](DocumentSession& s) {
             // In this void lambda, ASSERT_TRUE returns only from the lambda on failure, so the
             // notice checks below still run for this case.
             ASSERT_TRUE(
                 s.Open(file.string(), OpenMenus::FromDefaults, OtherContents::Refuse, Replacement::StartFile).Done());
         },
         Expected{ChangeCause::Replaced, Replacement::StartFile, DocumentChange::Everything, {}, {}}},
        {"a failed Open", nullptr,
         [this](DocumentSession& s) { (void)s.Open((folder_ / "missing.lkp").string(), OpenMenus::AsHeld); },
         std::nullopt},
        {"Save", [](DocumentSession& s) { StoreChannel(s, 1, "A"); },
         [&file](DocumentSession& s) { ASSERT_TRUE(s.Save(file.string()).Done()); },
         Expected{ChangeCause::Saved, Replacement::None, DocumentChange::File, {}, {}}},
        {"start-up", nullptr, [](DocumentSession& s) { s.Begin("E20", false); },
         Expected{ChangeCause::Replaced, Replacement::Start, DocumentChange::Everything, {}, {}}},
    };
    // Each case gets a fresh DocumentSession, so no history, read state or listener carries over
    // from an earlier case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        DocumentSession session;
        if (c.setUp)
            c.setUp(session);
        std::vector<ChangeNotice> heard;
        // The listener is attached only after setUp, so just the run's notices are collected.
        session.Listen([&heard](const ChangeNotice& notice) { heard.push_back(notice); });
        c.run(session);
        // For a case expecting silence, any notice at all fails it.
        if (!c.expected) {
            EXPECT_TRUE(heard.empty());
            continue;
        }
        // Exactly one notice per operation. ASSERT ends the whole test on failure, because
        // heard.front() below would be invalid on an empty vector.
        ASSERT_EQ(heard.size(), 1u);
        const ChangeNotice& notice = heard.front();
        const Expected& want = *c.expected;
        EXPECT_EQ(notice.cause, want.cause);
        EXPECT_EQ(notice.replacement, want.replacement);
        EXPECT_EQ(notice.parts, want.parts);
        // For a replacement, the per-channel and per-row lists would be the whole document, so the
        // bitsets are checked for all() and the list comparison is skipped.
        if (want.replacement != Replacement::None) {
            // The whole document: every channel and every row of both banks.
            EXPECT_TRUE(notice.channels.all());
            // menuRows holds one bitset per bank, indexed 0 and 1.
            EXPECT_TRUE(notice.menuRows[0].all() && notice.menuRows[1].all());
            continue;
        }
        std::vector<int> channels;
        // Channels are collected in ascending order, so each Expected.channels must be written
        // ascending to compare equal.
        for (int channel = 0; channel < kChannelCount; ++channel) {
            if (notice.ChannelChanged(channel))
                channels.push_back(channel);
        }
        EXPECT_EQ(channels, want.channels);
        std::vector<std::pair<int, int>> rows;
        // Rows are collected bank by bank, then by row, so each expected menuRows list must follow
        // that order.
        for (int bank = 0; bank < kMenuBanks; ++bank) {
            for (int row = 0; row < kMenuRowCount; ++row) {
                if (notice.MenuRowChanged(bank, row))
                    rows.emplace_back(bank, row);
            }
        }
        EXPECT_EQ(rows, want.menuRows);
    }
}

}  // namespace
}  // namespace larkspur
