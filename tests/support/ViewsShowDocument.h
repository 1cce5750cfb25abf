#pragma once
// Whether every view of the main window shows the document as it stands: the caption, each cell of
// the grid, the comment line, the Menu page's selected row of its selected bank, the Undo and Redo
// items, the 1200MHz Unit item and the radio type kept in the settings. The views follow the session's
// notification alone, so after any command each of them must agree with the document.
#include "link/text/DocumentText.h"
#include "model/memory/GridRows.h"
#include "model/menu/CallSignCheck.h"
#include "model/menu/MenuPageRules.h"
#include "model/menu/MenuTable.h"
#include "tests/support/TempSettings.h"
#include "tests/support/WindowControls.h"
#include "ui/common/DocumentTextBox.h"
#include "ui/main/CommentEdit.h"
#include "ui/main/MainWindow.h"
#include "ui/memory/ChannelGrid.h"
#include "ui/menu/MenuPage.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace larkspur::test {

// The code the Menu page's controls would store for its selected row, or what they show of it.
inline void ExpectMenuPageShowsDocument(const MenuPage& page, const Document& doc)
{
    const int row = page.selectedRow();
    ASSERT_GE(row, 0);
    const int bank = page.selectedBank();
    const MenuRowInfo& info = MenuRowInfoOf(row);
    const std::string stored = doc.menus.GetMenuValue(bank, {.menu = info.menu, .sub = info.sub});
    switch (info.kind) {
    case MenuRowKind::DtmfMemory: {
        const int channel = page.currentDtmfChannel();
        EXPECT_EQ(page.dtmfNameEdit()->bytes(), doc.menus.GetMenuValue(bank, {.menu = kDtmfMenu, .entry = channel}));
        EXPECT_EQ(page.dtmfCodeEdit()->bytes(),
                  doc.menus.GetMenuValue(bank, {.menu = kDtmfMenu, .entry = kDtmfChannels + channel}));
        break;
    }
    case MenuRowKind::IdCode:
        EXPECT_EQ(IdCodeToStore(page.idCodeEdit()->displayText().toStdString()), stored);
        break;
    case MenuRowKind::CallSign:
        EXPECT_EQ(CheckCallSign(page.callSignEdit()->bytes(), "").stored, stored);
        break;
    case MenuRowKind::TwoChoices:
    case MenuRowKind::ThreeChoices: {
        const int choice = ShowMenuValue(row, stored, doc.RadioType()).choice;
        ASSERT_NE(page.choiceButton(choice), nullptr);
        EXPECT_TRUE(page.choiceButton(choice)->isChecked()) << "row " << row;
        break;
    }
    default:
        EXPECT_EQ(page.choiceList()->currentIndex(), ShowMenuValue(row, stored, doc.RadioType()).choice)
            << "row " << row;
        break;
    }
    EXPECT_EQ(static_cast<std::size_t>(page.rowList()->count()), ListedMenuRows(doc.RadioType()).size());
}

inline void ExpectViewsShowDocument(MainWindow& window)
{
    const Document& doc = window.document();
    EXPECT_EQ(window.windowTitle(), QFile::decodeName(QByteArray::fromStdString(doc.Caption())));
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const ChannelGridRow row = FormatChannelGridRow(doc.channels, channel);
        for (int column = 0; column < kChannelGridColumns; ++column) {
            const std::string& text = row[static_cast<std::size_t>(column)];
            ASSERT_EQ(window.channelGrid()->cellText(channel, column), DecodeDocumentText(text, doc.Market()))
                << "channel " << channel << " column " << column;
        }
    }
    EXPECT_EQ(window.commentEdit()->bytes(), doc.Comment());
    ExpectMenuPageShowsDocument(*window.menuPage(), doc);
    const EditHistory& history = window.history();
    QAction* undo = FindMenuItem(window, "Undo1");
    QAction* redo = FindMenuItem(window, "Redo1");
    EXPECT_EQ(undo->isEnabled(), history.CanUndo());
    EXPECT_EQ(redo->isEnabled(), history.CanRedo());
    EXPECT_EQ(undo->text().toStdString(), history.CanUndo() ? "&Undo " + history.UndoName() : "&Undo");
    EXPECT_EQ(redo->text().toStdString(), history.CanRedo() ? "&Redo " + history.RedoName() : "&Redo");
    EXPECT_EQ(FindMenuItem(window, "N1200MHzUnit1")->isChecked(), doc.Unit1200());
    EXPECT_EQ(TempSettings::Stored("Type").toStdString(), doc.RadioType());
    EXPECT_EQ(TempSettings::Stored("1200M") == QStringLiteral("1"), doc.Unit1200());
}

}  // namespace larkspur::test
