/*
 * Checks what a new Document holds, how the radio type is cut to four characters and decides the
 * market and the two bit flags, how the caption follows the file name or a radio read, and that
 * the comment keeps at most fifty bytes and stops at a zero byte.
 */
#include "model/document/Document.h"

#include <gtest/gtest.h>

namespace larkspur {
namespace {

TEST(Document, StartsUntitledForTheDefaultType)
{
    const Document doc;
    EXPECT_EQ(doc.RadioType(), "600");
    EXPECT_EQ(doc.Market(), "K");
    EXPECT_EQ(doc.FileName(), "Untitled");
    EXPECT_EQ(doc.Caption(), "LARKSPUR [Untitled]");
    EXPECT_FALSE(doc.Changed());
    EXPECT_FALSE(doc.Unit1200());
    EXPECT_EQ(doc.Comment(), "");
}

TEST(Document, RadioTypeIsCutToFourCharactersAndDecidesTheDerivedValues)
{
    Document doc;
    doc.SetRadioType("E20XYZ");
    EXPECT_EQ(doc.RadioType(), "E20X");
    EXPECT_EQ(doc.Market(), "E");
    EXPECT_FALSE(doc.Bit3Clear());
    doc.SetRadioType("682");
    EXPECT_EQ(doc.Market(), "J");
    EXPECT_TRUE(doc.Bit3Clear());
    EXPECT_FALSE(doc.Bit1Clear());
}

TEST(Document, CaptionFollowsTheFileNameOrTheRadio)
{
    Document doc;
    doc.SetFileName("/home/op/field day.lkp");
    EXPECT_EQ(doc.Caption(), "LARKSPUR [/home/op/field day.lkp]");
    // A read from the radio drops the file name back to Untitled and captions the window Radio
    // until a file name is set again.
    doc.MarkReadFromRadio();
    EXPECT_EQ(doc.FileName(), "Untitled");
    EXPECT_EQ(doc.Caption(), "LARKSPUR [Radio]");
    doc.SetFileName("b.lkp");
    EXPECT_EQ(doc.Caption(), "LARKSPUR [b.lkp]");
}

TEST(Document, CommentKeepsFiftyBytes)
{
    Document doc;
    doc.SetComment(std::string(50, 'x') + "y");
    EXPECT_EQ(doc.Comment(), std::string(50, 'x'));
    // The five-byte string holds a zero byte after "ab", and the comment stops there.
    doc.SetComment(std::string("ab\0cd", 5));
    EXPECT_EQ(doc.Comment(), "ab");
}

}  // namespace
}  // namespace larkspur
