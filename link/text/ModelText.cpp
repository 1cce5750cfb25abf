#include "link/text/ModelText.h"

#include "model/backup/RadioBackups.h"
#include "model/channeleditor/EditorState.h"
#include "model/document/DocumentLifecycle.h"
#include "model/edit/DocumentComparison.h"
#include "model/edit/RadioComparison.h"
#include "model/radio/TransferIo.h"
#include "model/text/KeyVerdict.h"

#include <QCoreApplication>

namespace larkspur {

const std::vector<std::pair<std::string_view, const char*>>& ModelSentences()
{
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
    };
    return sentences;
}

QString ModelText(std::string_view sentence)
{
    for (const auto& [model, source] : ModelSentences())
        if (model == sentence)
            return QCoreApplication::translate("larkspur::ModelText", source);
    return QString::fromUtf8(sentence.data(), static_cast<qsizetype>(sentence.size()));
}

}  // namespace larkspur
