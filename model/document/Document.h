#pragma once
// Everything a channel file, a read from the radio or a write to it carries: the channels, both menu
// banks, the comment, the radio type with the 1200 MHz unit flag, and the bookkeeping around them
// (file name and caption, changed flag). Edits reach it through the document session, which alone
// sets the changed flag (with the history and the file lifecycle it drives).
#include <cstddef>
#include <string>
#include <string_view>

#include "model/memory/ChannelStore.h"
#include "model/menu/MenuStore.h"

namespace larkspur {

inline constexpr std::size_t kCommentCapacity = 50;  // bytes of the comment kept
inline constexpr char kDefaultRadioType[] = "600";
inline constexpr char kUntitled[] = "Untitled";
inline constexpr char kCaptionBase[] = "LARKSPUR";

class Document {
public:
    ChannelStore channels;
    MenuStore menus;
    std::string comment;  // bytes, at most kCommentCapacity kept (SetComment cuts)
    bool unit1200 = false;

    // Whether the document differs from what was last opened, saved or started afresh.
    bool Changed() const { return changed_; }

    // Stores the comment cut to kCommentCapacity bytes (and at a NUL).
    void SetComment(std::string_view text);

    const std::string& RadioType() const { return radioType_; }
    void SetRadioType(std::string_view code);  // cut to kRadioTypeCapacity characters
    std::string Market() const;
    bool JapaneseTexts() const;  // see JapaneseTexts(marketCode) in RadioType.h
    bool Bit3Clear() const;
    bool Bit1Clear() const;

    const std::string& FileName() const { return fileName_; }
    // Also ends the "[Radio]" caption of a read.
    void SetFileName(std::string_view name);
    // After a read from the radio: no file, and the caption names the radio instead.
    void MarkReadFromRadio();
    // "LARKSPUR [<file name>]", or "LARKSPUR [Radio]" after a read from the radio.
    std::string Caption() const;

private:
    // The writers of the changed flag.
    friend class DocumentSession;
    friend class EditHistory;

    bool changed_ = false;
    std::string radioType_ = kDefaultRadioType;
    std::string fileName_ = kUntitled;
    bool fromRadio_ = false;
};

}  // namespace larkspur
