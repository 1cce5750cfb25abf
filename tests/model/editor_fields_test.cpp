// The channel editor's field table, field by field through the editor's setters: every field takes
// what its control can offer and reads it back from its own place in the state, leaving the rest of
// the state alone unless its reaction says otherwise, and refuses what its control cannot offer.
#include "model/channeleditor/EditorFields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/channeleditor/ChannelEditorModel.h"
#include "model/document/Document.h"
#include "model/session/DocumentSession.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/PreparedDocument.h"

namespace larkspur {
namespace {

constexpr int kChannel = 10;

class EditorFieldsTest : public ::testing::Test {
protected:
    EditorFieldsTest()
    {
        // An E market's FM channel at 435 MHz with a plus shift: every shift button and Reverse are
        // offered, so each option holds once chosen.
        test::PrepareDocument(session, [](Document& d) {
            d.SetRadioType("620");
            d.channels.SetRecord(
                kChannel, ChannelSide::Receive,
                test::ChannelRecord('0', kChannel, {.frequency = "00435000000", .mode = '4', .shift = '1'}));
        });
    }

    // The channel as loaded, unchanged.
    const EditorState& Fresh()
    {
        editor.Load(kChannel);
        EXPECT_FALSE(editor.ContentsChanged());
        return editor.State();
    }

    DocumentSession session;
    ChannelEditorModel editor{
        session, [] { return 0; },
        {[](const std::string&) {}, [](const std::string&) { return false; }, [](const std::string&) { return false; }}};
};

// What a field reads in a state.
std::string Shown(const EditorFieldEntry& fieldEntry, const EditorState& state)
{
    return fieldEntry.kind == FieldKind::Text ? state.*fieldEntry.text : std::to_string(fieldEntry.number(state));
}

TEST_F(EditorFieldsTest, EachFieldHasItsOwnControls)
{
    std::set<EditorField> fields;
    std::set<std::string> controls;
    for (const EditorFieldEntry& fieldEntry : EditorFields()) {
        EXPECT_TRUE(fields.insert(fieldEntry.field).second) << "a field listed twice";
        EXPECT_EQ(&FieldEntry(fieldEntry.field), &fieldEntry);
        int named = 0;
        for (const char* control : fieldEntry.controls) {
            if (!control)
                continue;
            ++named;
            EXPECT_TRUE(controls.insert(control).second) << control << " serves two fields";
        }
        EXPECT_GE(named, fieldEntry.kind == FieldKind::Options ? 2 : 1) << static_cast<int>(fieldEntry.field);
        EXPECT_EQ(fieldEntry.kind == FieldKind::Text, fieldEntry.text != nullptr && fieldEntry.key != nullptr);
        EXPECT_EQ(fieldEntry.kind == FieldKind::List, fieldEntry.entries != nullptr);
    }
    EXPECT_EQ(fields.size(), static_cast<std::size_t>(EditorField::LockOut) + 1);
}

TEST_F(EditorFieldsTest, EveryFieldTakesWhatItsControlOffersAndRefusesTheRest)
{
    for (const EditorFieldEntry& fieldEntry : EditorFields()) {
        SCOPED_TRACE(fieldEntry.controls[0] ? fieldEntry.controls[0] : fieldEntry.controls[1]);
        const EditorField field = fieldEntry.field;

        // Refused: the setters of the other kinds, and values past the control's range.
        const EditorState before = Fresh();
        if (fieldEntry.kind != FieldKind::Text) {
            EXPECT_FALSE(editor.EditText(field, "1"));
        }
        if (fieldEntry.kind != FieldKind::List) {
            EXPECT_FALSE(editor.Choose(field, 0));
        }
        if (fieldEntry.kind != FieldKind::Check) {
            EXPECT_FALSE(editor.SetChecked(field, true));
        }
        if (fieldEntry.kind != FieldKind::Options) {
            EXPECT_FALSE(editor.SetOption(field, 0));
        }
        if (fieldEntry.kind == FieldKind::List) {
            const int count = static_cast<int>(fieldEntry.entries(before).size());
            EXPECT_FALSE(editor.Choose(field, -1));
            EXPECT_FALSE(editor.Choose(field, count));
        }
        if (fieldEntry.kind == FieldKind::Options) {
            EXPECT_FALSE(editor.SetOption(field, static_cast<int>(fieldEntry.controls.size())));
        }
        EXPECT_TRUE(editor.State() == before) << "a refused value changed the state";
        EXPECT_FALSE(editor.ContentsChanged());

        // Taken: each value the control offers, read back from the field's own place.
        switch (fieldEntry.kind) {
        case FieldKind::Text: {
            // One more character than the box holds: the text is cut to the box.
            const std::string typed(fieldEntry.capacity + 1, '1');
            ASSERT_TRUE(editor.EditText(field, typed));
            EXPECT_EQ(Shown(fieldEntry, editor.State()), typed.substr(0, fieldEntry.capacity));
            break;
        }
        case FieldKind::List:
            for (int position = 0; position < static_cast<int>(fieldEntry.entries(editor.State()).size());
                 ++position) {
                ASSERT_TRUE(editor.Choose(field, position));
                EXPECT_EQ(fieldEntry.number(editor.State()), position);
            }
            break;
        case FieldKind::Check:
            for (const bool on : {true, false, true}) {
                ASSERT_TRUE(editor.SetChecked(field, on));
                EXPECT_EQ(fieldEntry.number(editor.State()), on ? 1 : 0);
            }
            break;
        case FieldKind::Options:
            for (std::size_t option = 0; option < fieldEntry.controls.size(); ++option) {
                if (!fieldEntry.controls[option])
                    continue;
                ASSERT_TRUE(editor.SetOption(field, static_cast<int>(option)));
                EXPECT_EQ(fieldEntry.number(editor.State()), static_cast<int>(option));
            }
            break;
        }
        if (fieldEntry.reaction != FieldReaction::PickChannel) {
            EXPECT_TRUE(editor.ContentsChanged());
        }

        // A field without a reaction moves nothing but itself.
        if (fieldEntry.reaction == FieldReaction::None) {
            EditorState expected = before;
            if (fieldEntry.kind == FieldKind::Text)
                expected.*fieldEntry.text = editor.State().*fieldEntry.text;
            else
                fieldEntry.setNumber(expected, fieldEntry.number(editor.State()));
            EXPECT_TRUE(editor.State() == expected) << "another field changed";
        }
    }
}

}  // namespace
}  // namespace larkspur
