// The model's fixed sentences as the window words them: the catalogues translate the English source
// texts, so each source must be exactly the model's constant, and without a catalogue the window
// shows the model's English as larkspur-cli prints it.
#include "link/text/ModelText.h"

#include "model/channeleditor/EditorState.h"

#include <gtest/gtest.h>
#include <set>

namespace larkspur {
namespace {

TEST(ModelText, EachSourceIsTheModelsOwnEnglishSentence)
{
    std::set<std::string_view> seen;
    for (const auto& [model, source] : ModelSentences()) {
        EXPECT_EQ(model, std::string_view(source));
        EXPECT_TRUE(seen.insert(model).second) << "listed twice: " << model;
        EXPECT_EQ(ModelText(model).toStdString(), model);  // no catalogue installed: English
    }
    // A text that is none of the model's sentences is shown as it stands.
    EXPECT_EQ(ModelText("Kanal 012 \xc3\xa4").toStdString(), "Kanal 012 \xc3\xa4");
    EXPECT_EQ(ModelText(kFrequencyRoundedNotice), "Frequency is rounded.");
}

}  // namespace
}  // namespace larkspur
