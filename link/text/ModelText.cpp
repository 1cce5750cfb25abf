/*
 * Maps each of the model's sentence constants to a source text marked for Qt's catalogue tools,
 * and words model sentences through QCoreApplication::translate under the one context
 * "larkspur::ModelText". ModelSentences holds the table, built once on first use. The string_view
 * overload finds a constant in that table, translating a match and passing any other text through
 * as UTF-8. The Sentence overload words its wording and each of its values that way, recursively,
 * and then puts the worded values into the translated wording. QT_TRANSLATE_NOOP only marks a text
 * for the catalogues and leaves it unchanged; the translation happens at lookup time.
 */
#include "link/text/ModelText.h"

#include "model/backup/RadioBackups.h"
#include "model/channeleditor/EditorState.h"
#include "model/document/DocumentLifecycle.h"
#include "model/edit/DocumentComparison.h"
#include "model/edit/RadioComparison.h"
#include "model/history/EditStep.h"
#include "model/print/PrintLayout.h"
#include "model/radio/ReadStop.h"
#include "model/radio/TransferIo.h"
#include "model/radio/TransferSummary.h"
#include "model/radio/WriteStop.h"
#include "model/radio/WriteTarget.h"
#include "model/text/KeyVerdict.h"

#include <QCoreApplication>

namespace larkspur {

// The table is a function-local static, so it is built on the first call and C++ guarantees that
// the build runs once even if two threads call at the same moment. Lookup walks the table in
// order, so if two entries had the same constant, only the first would ever be found. The context
// string in every QT_TRANSLATE_NOOP must be the same as the one ModelText passes to translate. An
// entry filed under another context would be extracted into the catalogue but never looked up.
const std::vector<std::pair<std::string_view, const char*>>& ModelSentences()
{
    // Each pair holds the model's constant, used as the lookup key, and the literal that the
    // catalogue tools extract. The literals have static storage, so the const char* pointers stay
    // valid for the whole run. Placeholders such as %1 and %2 pass through translation untouched,
    // so a translator may reorder them. The two "The contents has been changed" entries differ
    // only by the trailing space after the second one's question mark, so they are two separate
    // sources with separate translations.
    static const std::vector<std::pair<std::string_view, const char*>> sentences{
        {kFrequencyRoundedNotice, QT_TRANSLATE_NOOP("larkspur::ModelText", "Frequency is rounded.")},
        {kInvalidFrequencyNotice,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "Invalid Frequency.\nPlease check and try again.")},
        {kInvalidReverseNotice,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "Invalid Reverse Function.\nPlease check and try again.")},
        {kInvalidChannelNotice,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "Invalid channel Number.\nPlease check and try again.")},
        {kChangeChannelQuestion,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "The contents has been changed.\nDo you want to change?")},
        {kCloseQuestion,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "The contents has been changed.\nDo you want to change? ")},
        {kInvalidCharacterNotice,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "Invalid character.\nPlease check and try again.")},
        {kRxFrequencyCaption, QT_TRANSLATE_NOOP("larkspur::ModelText", "Rx Frequency")},
        {kTxFrequencyCaption, QT_TRANSLATE_NOOP("larkspur::ModelText", "Tx Frequency")},
        {kOpenFrequencyCaption, QT_TRANSLATE_NOOP("larkspur::ModelText", "Open Freq.")},
        {kCloseFrequencyCaption, QT_TRANSLATE_NOOP("larkspur::ModelText", "Close Freq.")},
        {kShift430Caption, QT_TRANSLATE_NOOP("larkspur::ModelText", "-7.6MHz Shift")},
        {kShift1200Caption, QT_TRANSLATE_NOOP("larkspur::ModelText", "-6MHz Shift")},
        {kFileOpenError, QT_TRANSLATE_NOOP("larkspur::ModelText", "File Open error.")},
        {kNoDifferences, QT_TRANSLATE_NOOP("larkspur::ModelText", "No differences.")},
        {kRadioHoldsWhatWasWritten,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "The radio holds what was written.")},
        {kWriteNotVerified,
         QT_TRANSLATE_NOOP("larkspur::ModelText",
                           "The radio could not be read back, so what it holds is not verified.")},
        {kPortInvalidMessage,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "COM port is invalid.\nPlease check and try again.")},
        {kTimeoutMessage, QT_TRANSLATE_NOOP("larkspur::ModelText", "Communication timeout error.")},
        {kInvalidRadioMessage,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "The radio is invalid.\nPlease check and try again.")},
        {kWriteQuestion,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "Do you want to write the data to the radio?")},
        {kBackupReadFailed, QT_TRANSLATE_NOOP("larkspur::ModelText",
                                              "The write did not start: the radio could not be read into a "
                                              "backup. The radio was not changed.")},
        {kWriteNotStartedWithoutBackup,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "The write did not start: no backup of the radio could be "
                                                  "kept. The radio was not changed.")},
        // The steps of the edit history, as Undo and Redo name them.
        {kCutStep, QT_TRANSLATE_NOOP("larkspur::ModelText", "Cut")},
        {kPasteStep, QT_TRANSLATE_NOOP("larkspur::ModelText", "Paste")},
        {kDeleteStep, QT_TRANSLATE_NOOP("larkspur::ModelText", "Delete")},
        {kSortStep, QT_TRANSLATE_NOOP("larkspur::ModelText", "Sort")},
        {kImportCsvStep, QT_TRANSLATE_NOOP("larkspur::ModelText", "Import CSV")},
        {kInsertEmptyChannelStep, QT_TRANSLATE_NOOP("larkspur::ModelText", "Insert Empty Channel")},
        {kDeleteAndMoveUpStep, QT_TRANSLATE_NOOP("larkspur::ModelText", "Delete and Move Up")},
        {kMoveUpStep, QT_TRANSLATE_NOOP("larkspur::ModelText", "Move Up")},
        {kMoveDownStep, QT_TRANSLATE_NOOP("larkspur::ModelText", "Move Down")},
        {kChangeOneChannelStep, QT_TRANSLATE_NOOP("larkspur::ModelText", "Change 1 Channel")},
        {kChangeChannelsStep, QT_TRANSLATE_NOOP("larkspur::ModelText", "Change %1 Channels")},
        {kChannelStoredStep, QT_TRANSLATE_NOOP("larkspur::ModelText", "Channel %1")},
        {kMenuAValueStep, QT_TRANSLATE_NOOP("larkspur::ModelText", "Menu A %1")},
        {kMenuBValueStep, QT_TRANSLATE_NOOP("larkspur::ModelText", "Menu B %1")},
        {kCommentStep, QT_TRANSLATE_NOOP("larkspur::ModelText", "Comment")},
        {kReadFromRadioStep, QT_TRANSLATE_NOOP("larkspur::ModelText", "Read from Radio")},
        // Why a file could not be read or written.
        {kNoSuchFolderReason, QT_TRANSLATE_NOOP("larkspur::ModelText", "No such folder: \"%1\".")},
        {kMayNotWriteReason,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "Permission denied: this user may not write \"%1\".")},
        {kDiskFullReason,
         QT_TRANSLATE_NOOP("larkspur::ModelText",
                           "Disk full: there is no room for \"%1\"; a file of that name is as it was.")},
        {kReadOnlyReason,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "Read-only file system: \"%1\" cannot be written.")},
        {kIsFolderReason, QT_TRANSLATE_NOOP("larkspur::ModelText", "\"%1\" is a folder.")},
        {kNotPlainFileReason, QT_TRANSLATE_NOOP("larkspur::ModelText", "\"%1\" is not a plain file.")},
        {kCannotWriteReason, QT_TRANSLATE_NOOP("larkspur::ModelText", "%1: \"%2\".")},
        {kNoSuchFileReason, QT_TRANSLATE_NOOP("larkspur::ModelText", "No such file: \"%1\".")},
        {kMayNotReadReason,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "Permission denied: this user may not read \"%1\".")},
        {kCannotReadReason, QT_TRANSLATE_NOOP("larkspur::ModelText", "%1: \"%2\" cannot be read.")},
        {kNoChannelDataReason, QT_TRANSLATE_NOOP("larkspur::ModelText", "\"%1\" holds no channel data.")},
        {kPagesNotDrawnReason, QT_TRANSLATE_NOOP("larkspur::ModelText", "The pages could not be drawn.")},
        {kNoBackupFolderReason,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "No folder for backups: neither XDG_DATA_HOME nor HOME is set.")},
        {kBackupFolderNotMadeReason, QT_TRANSLATE_NOOP("larkspur::ModelText", "The folder \"%1\" cannot be made: %2.")},
        // The line a transfer leaves in the status bar.
        {kReadAllCommand, QT_TRANSLATE_NOOP("larkspur::ModelText", "Read All")},
        {kReadMemoryCommand, QT_TRANSLATE_NOOP("larkspur::ModelText", "Read Memory")},
        {kReadMenuCommand, QT_TRANSLATE_NOOP("larkspur::ModelText", "Read Menu")},
        {kWriteAllCommand, QT_TRANSLATE_NOOP("larkspur::ModelText", "Write All")},
        {kWriteMemoryCommand, QT_TRANSLATE_NOOP("larkspur::ModelText", "Write Memory")},
        {kWriteMenuCommand, QT_TRANSLATE_NOOP("larkspur::ModelText", "Write Menu")},
        {kTransferDoneSummary, QT_TRANSLATE_NOOP("larkspur::ModelText", "%1: %2, %3")},
        {kTransferCancelledSummary, QT_TRANSLATE_NOOP("larkspur::ModelText", "%1 cancelled after %2")},
        {kTransferFailedSummary, QT_TRANSLATE_NOOP("larkspur::ModelText", "%1 failed after %2: %3")},
        {kChannelsAndMenusMoved, QT_TRANSLATE_NOOP("larkspur::ModelText", "%1 channels, both menus")},
        {kChannelsMoved, QT_TRANSLATE_NOOP("larkspur::ModelText", "%1 channels")},
        {kSecondsTaken, QT_TRANSLATE_NOOP("larkspur::ModelText", "%1 s")},
        {kNoAnswerReason, QT_TRANSLATE_NOOP("larkspur::ModelText", "the radio did not answer")},
        {kOtherTypeReason,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "the radio is of another type than the document")},
        {kUnknownRadioReason,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "the radio is not one this program knows")},
        {kUnexpectedAnswerReason,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "the radio sent an unexpected answer")},
        {kPortNotOpenedReason, QT_TRANSLATE_NOOP("larkspur::ModelText", "the port could not be opened")},
        {kLineFailedReason, QT_TRANSLATE_NOOP("larkspur::ModelText", "the serial line failed")},
        {kRefusedTextReason,
         QT_TRANSLATE_NOOP("larkspur::ModelText",
                           "the document holds text the radio cannot take; nothing was sent")},
        // Where a read stopped.
        {kReadStoppedAtChannel,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "The read stopped at channel %1 of %2.")},
        {kReadStoppedInMenuA, QT_TRANSLATE_NOOP("larkspur::ModelText", "The read stopped in Menu A.")},
        {kReadStoppedInMenuB, QT_TRANSLATE_NOOP("larkspur::ModelText", "The read stopped in Menu B.")},
        {kReadStoppedBeforeMenus,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "The read stopped before the first menu.")},
        {kReadStoppedBeforeChannels,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "The read stopped before the first channel.")},
        {kDocumentUnchanged, QT_TRANSLATE_NOOP("larkspur::ModelText", "The document is unchanged. %1")},
        // Where the radio stands after a write that stopped.
        {kRadioNotChanged, QT_TRANSLATE_NOOP("larkspur::ModelText", "The radio was not changed.")},
        {kRadioKeepsFrom,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "From %1 on the radio keeps what it held before.")},
        {kRadioHolds, QT_TRANSLATE_NOOP("larkspur::ModelText", "The radio holds the document's %1.")},
        {kRadioHoldsAndKeepsFrom,
         QT_TRANSLATE_NOOP("larkspur::ModelText",
                           "The radio holds the document's %1; from %2 on it keeps what it held before.")},
        {kOnlyReceiveSideWritten,
         QT_TRANSLATE_NOOP("larkspur::ModelText", "%1 Of channel %2 only the receive side was written.")},
        {kChannelsFromTo, QT_TRANSLATE_NOOP("larkspur::ModelText", "channels %1 to %2")},
        {kOneChannel, QT_TRANSLATE_NOOP("larkspur::ModelText", "channel %1")},
        {kBothMenus, QT_TRANSLATE_NOOP("larkspur::ModelText", "both menus")},
        {kMenuA, QT_TRANSLATE_NOOP("larkspur::ModelText", "Menu A")},
        {kMenuB, QT_TRANSLATE_NOOP("larkspur::ModelText", "Menu B")},
        {kMenuUpTo, QT_TRANSLATE_NOOP("larkspur::ModelText", "%1 up to %2")},
        {kMenuAt, QT_TRANSLATE_NOOP("larkspur::ModelText", "%1 %2")},
        {kMenuRow, QT_TRANSLATE_NOOP("larkspur::ModelText", "row %1")},
        {kMenuRowEntry, QT_TRANSLATE_NOOP("larkspur::ModelText", "row %1 entry %2")},
        {kTwoThings, QT_TRANSLATE_NOOP("larkspur::ModelText", "%1 and %2")},
        {kThreeThings, QT_TRANSLATE_NOOP("larkspur::ModelText", "%1, %2 and %3")},
        // What a write puts where.
        {kWriteTargetLine, QT_TRANSLATE_NOOP("larkspur::ModelText", "%1 to %2.")},
        {kMemoryWritten, QT_TRANSLATE_NOOP("larkspur::ModelText", "Memory channels")},
        {kMenusWritten, QT_TRANSLATE_NOOP("larkspur::ModelText", "Both menus")},
        {kAllWritten, QT_TRANSLATE_NOOP("larkspur::ModelText", "Memory channels and both menus")},
        // The lines of a comparison.
        {kDifferenceLine, QT_TRANSLATE_NOOP("larkspur::ModelText", "%1 %2 → %3")},
        {kChannelPlace, QT_TRANSLATE_NOOP("larkspur::ModelText", "channel %1:")},
        {kChannelFieldPlace, QT_TRANSLATE_NOOP("larkspur::ModelText", "channel %1: %2")},
        {kMenuAPlace, QT_TRANSLATE_NOOP("larkspur::ModelText", "Menu A %1:")},
        {kMenuBPlace, QT_TRANSLATE_NOOP("larkspur::ModelText", "Menu B %1:")},
        {kCommentPlace, QT_TRANSLATE_NOOP("larkspur::ModelText", "comment:")},
        {kEmptyValue, QT_TRANSLATE_NOOP("larkspur::ModelText", "(empty)")},
        {kFrequencyField, QT_TRANSLATE_NOOP("larkspur::ModelText", "frequency")},
        {kModeField, QT_TRANSLATE_NOOP("larkspur::ModelText", "mode")},
        {kLockOutField, QT_TRANSLATE_NOOP("larkspur::ModelText", "lock-out")},
        {kToneTypeField, QT_TRANSLATE_NOOP("larkspur::ModelText", "tone type")},
        {kToneField, QT_TRANSLATE_NOOP("larkspur::ModelText", "tone")},
        {kCtcssField, QT_TRANSLATE_NOOP("larkspur::ModelText", "CTCSS")},
        {kDcsField, QT_TRANSLATE_NOOP("larkspur::ModelText", "DCS")},
        {kReverseField, QT_TRANSLATE_NOOP("larkspur::ModelText", "reverse")},
        {kShiftField, QT_TRANSLATE_NOOP("larkspur::ModelText", "shift")},
        {kOffsetField, QT_TRANSLATE_NOOP("larkspur::ModelText", "offset")},
        {kStepField, QT_TRANSLATE_NOOP("larkspur::ModelText", "step")},
        {kGroupField, QT_TRANSLATE_NOOP("larkspur::ModelText", "group")},
        {kNameField, QT_TRANSLATE_NOOP("larkspur::ModelText", "name")},
        {kTxFrequencyField, QT_TRANSLATE_NOOP("larkspur::ModelText", "transmit frequency")},
        {kTxModeField, QT_TRANSLATE_NOOP("larkspur::ModelText", "transmit mode")},
        {kTxStepField, QT_TRANSLATE_NOOP("larkspur::ModelText", "transmit step")},
        {kReceiveRecordField, QT_TRANSLATE_NOOP("larkspur::ModelText", "receive record")},
        {kTransmitRecordField, QT_TRANSLATE_NOOP("larkspur::ModelText", "transmit record")},
        {kOffValue, QT_TRANSLATE_NOOP("larkspur::ModelText", "off")},
        {kOnValue, QT_TRANSLATE_NOOP("larkspur::ModelText", "on")},
        {kNoToneValue, QT_TRANSLATE_NOOP("larkspur::ModelText", "none")},
        {kSimplexValue, QT_TRANSLATE_NOOP("larkspur::ModelText", "simplex")},
        {kPlusValue, QT_TRANSLATE_NOOP("larkspur::ModelText", "plus")},
        {kMinusValue, QT_TRANSLATE_NOOP("larkspur::ModelText", "minus")},
        {kSpecialMinusValue, QT_TRANSLATE_NOOP("larkspur::ModelText", "special minus")},
    };
    // Callers get a reference to the one static table, which lives until the program exits;
    // nothing here copies or changes it after it is built.
    return sentences;
}

// Costs one linear scan of about a hundred and thirty entries per call, comparing bytes exactly. A
// text that differs from a constant in any way, even by a space or a letter's case, is not found
// and falls through to the UTF-8 path. For example, ModelText(kTimeoutMessage) returns the loaded
// catalogue's wording of "Communication timeout error.". When no catalogue is loaded, Qt's
// translate returns the source text itself.
QString ModelText(std::string_view sentence)
{
    // The comparison is on content, so a caller may pass any string_view with the same bytes as
    // the constant, not only the constant itself.
    for (const auto& [model, source] : ModelSentences())
        if (model == sentence)
            return QCoreApplication::translate("larkspur::ModelText", source);
    // The explicit length matters because a string_view need not end in a NUL; an empty view gives
    // an empty QString. Text from outside the table, such as a serial error's what() string, is
    // shown this way untranslated.
    return QString::fromUtf8(sentence.data(), static_cast<qsizetype>(sentence.size()));
}

// Words a sentence tree from the leaves up. For example, kDocumentUnchanged with the single value
// kReadStoppedInMenuA first words the inner sentence as "The read stopped in Menu A.". That text
// then takes the place of %1 in the translated "The document is unchanged. %1".
QString ModelText(const Sentence& sentence)
{
    // An empty wording marks a plain value, such as a channel number or a file path, whose bytes
    // are shown as UTF-8 and are never looked up. When the wording is set, plain is ignored, even
    // if it is filled in too.
    if (sentence.wording.empty())
        return QString::fromUtf8(sentence.plain);
    // The values are collected as std::string because FillIn works on std::string. toStdString and
    // fromStdString both use UTF-8, so translated non-ASCII text survives the round trip.
    std::vector<std::string> values;
    // One slot per value, so the loop below never reallocates.
    values.reserve(sentence.values.size());
    // The values are worded in order, so the first becomes %1, the second %2, and so on. Each
    // value goes through the same rules: a nested sentence is translated, a plain value is kept as
    // it is, and an unknown wording is shown as it stands.
    for (const Sentence& value : sentence.values)
        values.push_back(ModelText(value).toStdString());
    // The values go in as the model's English does, in one pass, wherever the translation puts them.
    return QString::fromStdString(FillIn(ModelText(sentence.wording).toStdString(), values));
}

}  // namespace larkspur
