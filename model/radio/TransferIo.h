#pragma once
// What a read or a write of the radio needs from the world around it: the serial line, three timers,
// a progress bar, a message box and its window. The transfer engines drive the radio only through
// this interface, so they never hold a port or a timer themselves; the runner binds it to the serial
// port and real timers, tests bind it to a simulated radio on a virtual clock.
#include <optional>
#include <string>
#include <string_view>

namespace larkspur {

// Timer intervals of the transfer windows.
inline constexpr int kAnswerTimeoutMs = 2000;  // answer timer: no answer within this ends the transfer
inline constexpr int kPauseMs = 50;            // pause timer: the pause after a command without answer
inline constexpr int kLongPauseMs = 500;       // pause timer after "SB1;" while writing
inline constexpr int kCancelDelayMs = 300;     // cancel timer: closes the window after Cancel at the latest

inline constexpr std::string_view kPortInvalidMessage = "COM port is invalid.\nPlease check and try again.";
inline constexpr std::string_view kTimeoutMessage = "Communication timeout error.";
inline constexpr std::string_view kInvalidRadioMessage = "The radio is invalid.\nPlease check and try again.";
// Asked before anything is written to the radio, in the window and on the command line.
inline constexpr std::string_view kWriteQuestion = "Do you want to write the data to the radio?";

// "The radio sent an unexpected answer to MR0005.": the command as the radio should have echoed it.
inline std::string UnexpectedAnswerMessage(std::string_view command)
{
    return "The radio sent an unexpected answer to " + std::string(command) + ".";
}

// How a transfer ended, or why it stopped and waits for Cancel.
enum class TransferResult {
    Running,           // still going (or not started)
    Completed,         // every step done
    Cancelled,         // ended by Cancel
    TimedOut,          // an answer did not come within kAnswerTimeoutMs
    InvalidRadio,      // wrong identity, or (writing) a radio of another type
    UnexpectedAnswer,  // an answer without the echo of its command, or a channel answer out of shape
    PortInvalid,       // the port cannot be opened; the window waits for Cancel
    CommError,         // the serial layer failed; its message has been shown
    Refused,           // a write whose document holds text the radio cannot take; nothing was sent
};

class TransferIo {
public:
    virtual ~TransferIo() = default;

    // The serial line, with the port and bit rate chosen before the transfer starts.
    virtual bool portAvailable() = 0;
    // Opens the port; the serial layer's message when that fails.
    virtual std::optional<std::string> openPort() = 0;
    virtual void closePort() = 0;
    // Writes one command (or one burst of commands) in a single write; the serial layer's message
    // when that fails.
    virtual std::optional<std::string> writeData(std::string_view bytes) = 0;
    // The bytes received and not yet discarded, oldest first.
    virtual std::string inputQueue() = 0;
    virtual void discardInput() = 0;

    // The answer timer.
    virtual void startAnswerTimer() = 0;
    virtual void stopAnswerTimer() = 0;
    // The pause timer; its interval stays as last set.
    virtual void startPauseTimer() = 0;
    virtual void stopPauseTimer() = 0;
    virtual void setPauseInterval(int milliseconds) = 0;
    // The cancel timer.
    virtual void startCancelTimer() = 0;
    virtual void stopCancelTimer() = 0;

    virtual void setProgressRange(int maximum) = 0;
    virtual void setProgressPosition(int position) = 0;
    virtual void advanceProgress(int steps) = 0;

    // A message box captioned "LARKSPUR" with the error icon.
    virtual void showError(std::string_view text) = 0;
    // After a cancelled read: redraw the channel grid and the menu page, store the radio type.
    virtual void refreshAfterCancel() = 0;
    // The window closes; the transfer is over.
    virtual void closeWindow(TransferResult result) = 0;
};

}  // namespace larkspur
