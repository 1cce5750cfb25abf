/*
 * Setters that cut the comment and radio type to their capacities, queries that derive the market
 * and type bits from the radio type, and a file name and radio flag that together build the window
 * caption.
 */
#include "model/document/Document.h"

#include "model/radiotype/RadioType.h"

namespace larkspur {

void Document::SetComment(std::string_view text)
{
    // A NUL ends the comment before the cut: "AB\0CD" keeps "AB".
    text = text.substr(0, text.find('\0'));
    comment_.assign(text.substr(0, kCommentCapacity));
}

void Document::SetRadioType(std::string_view code) { radioType_.assign(code.substr(0, kRadioTypeCapacity)); }

std::string Document::Market() const { return MarketCode(radioType_); }

bool Document::JapaneseTexts() const { return larkspur::JapaneseTexts(Market()); }

bool Document::Bit3Clear() const { return TypeBit3Clear(radioType_); }

bool Document::Bit1Clear() const { return TypeBit1Clear(radioType_); }

void Document::SetFileName(std::string_view name)
{
    fileName_.assign(name);
    fromRadio_ = false;
}

void Document::MarkReadFromRadio()
{
    fileName_ = kUntitled;
    fromRadio_ = true;
}

std::string Document::Caption() const
{
    return std::string(kCaptionBase) + " [" + (fromRadio_ ? std::string("Radio") : fileName_) + "]";
}

}  // namespace larkspur
