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
        session, [] { return 0; }, {[](const std::string&) {}, [](const std::string&) { return false; }}};
};

// What a field reads in a state.
std::string Shown(const EditorFieldSpec& spec, const EditorState& state)
{
    return spec.kind == FieldKind::Text ? state.*spec.text : std::to_string(spec.number(state));
}

TEST_F(EditorFieldsTest, EachFieldHasItsOwnControls)
{
    std::set<EditorField> fields;
    std::set<std::string> controls;
    for (const EditorFieldSpec& spec : EditorFields()) {
        EXPECT_TRUE(fields.insert(spec.field).second) << "a field listed twice";
        EXPECT_EQ(&FieldSpec(spec.field), &spec);
        int named = 0;
        for (const char* control : spec.controls) {
            if (!control)
                continue;
            ++named;
            EXPECT_TRUE(controls.insert(control).second) << control << " serves two fields";
        }
        EXPECT_GE(named, spec.kind == FieldKind::Options ? 2 : 1) << static_cast<int>(spec.field);
        EXPECT_EQ(spec.kind == FieldKind::Text, spec.text != nullptr && spec.key != nullptr);
        EXPECT_EQ(spec.kind == FieldKind::List, spec.entries != nullptr);
    }
    EXPECT_EQ(fields.size(), static_cast<std::size_t>(EditorField::LockOut) + 1);
}

TEST_F(EditorFieldsTest, EveryFieldTakesWhatItsControlOffersAndRefusesTheRest)
{
    for (const EditorFieldSpec& spec : EditorFields()) {
        SCOPED_TRACE(spec.controls[0] ? spec.controls[0] : spec.controls[1]);
        const EditorField field = spec.field;

        // Refused: the setters of the other kinds, and values past the control's range.
        const EditorState before = Fresh();
        if (spec.kind != FieldKind::Text) {
            EXPECT_FALSE(editor.EditText(field, "1"));
        }
        if (spec.kind != FieldKind::List) {
            EXPECT_FALSE(editor.Choose(field, 0));
        }
        if (spec.kind != FieldKind::Check) {
            EXPECT_FALSE(editor.SetChecked(field, true));
        }
        if (spec.kind != FieldKind::Options) {
            EXPECT_FALSE(editor.SetOption(field, 0));
        }
        if (spec.kind == FieldKind::List) {
            const int count = static_cast<int>(spec.entries(before).size());
            EXPECT_FALSE(editor.Choose(field, -1));
            EXPECT_FALSE(editor.Choose(field, count));
        }
        if (spec.kind == FieldKind::Options) {
            EXPECT_FALSE(editor.SetOption(field, static_cast<int>(spec.controls.size())));
        }
        EXPECT_TRUE(editor.State() == before) << "a refused value changed the state";
        EXPECT_FALSE(editor.ContentsChanged());

        // Taken: each value the control offers, read back from the field's own place.
        switch (spec.kind) {
        case FieldKind::Text: {
            // One more character than the box holds: the text is cut to the box.
            const std::string typed(spec.capacity + 1, '1');
            ASSERT_TRUE(editor.EditText(field, typed));
            EXPECT_EQ(Shown(spec, editor.State()), typed.substr(0, spec.capacity));
            break;
        }
        case FieldKind::List:
            for (int position = 0; position < static_cast<int>(spec.entries(editor.State()).size());
                 ++position) {
                ASSERT_TRUE(editor.Choose(field, position));
                EXPECT_EQ(spec.number(editor.State()), position);
            }
            break;
        case FieldKind::Check:
            for (const bool on : {true, false, true}) {
                ASSERT_TRUE(editor.SetChecked(field, on));
                EXPECT_EQ(spec.number(editor.State()), on ? 1 : 0);
            }
            break;
        case FieldKind::Options:
            for (std::size_t option = 0; option < spec.controls.size(); ++option) {
                if (!spec.controls[option])
                    continue;
                ASSERT_TRUE(editor.SetOption(field, static_cast<int>(option)));
                EXPECT_EQ(spec.number(editor.State()), static_cast<int>(option));
            }
            break;
        }
        if (spec.reaction != FieldReaction::PickChannel) {
            EXPECT_TRUE(editor.ContentsChanged());
        }

        // A field without a reaction moves nothing but itself.
        if (spec.reaction == FieldReaction::None) {
            EditorState expected = before;
            if (spec.kind == FieldKind::Text)
                expected.*spec.text = editor.State().*spec.text;
            else
                spec.setNumber(expected, spec.number(editor.State()));
            EXPECT_TRUE(editor.State() == expected) << "another field changed";
        }
    }
}

}  // namespace
}  // namespace larkspur
