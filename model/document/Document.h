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
    // The stores guard their own rules (record shapes, menu values); the document hands them out.
    ChannelStore channels;
    MenuStore menus;

    // Whether the document differs from what was last opened, saved or started afresh.
    bool Changed() const { return changed_; }

    // The comment's bytes, at most kCommentCapacity.
    const std::string& Comment() const { return comment_; }
    // Stores the comment cut to kCommentCapacity bytes (and at a NUL).
    void SetComment(std::string_view text);

    // Whether the radio has the 1200 MHz unit fitted (its band opens to the channels).
    bool Unit1200() const { return unit1200_; }
    void SetUnit1200(bool fitted) { unit1200_ = fitted; }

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
    std::string comment_;
    bool unit1200_ = false;
    std::string radioType_ = kDefaultRadioType;
    std::string fileName_ = kUntitled;
    bool fromRadio_ = false;
};

}  // namespace larkspur
