#pragma once
// What a read or a write of the radio needs from the world around it: the serial line, three timers,
// a progress bar, a message box and its window. The transfer engines drive the radio only through
// this interface, so they never hold a port or a timer themselves; the runner binds it to the serial
// component and real timers, tests bind it to a simulated radio on a virtual clock.
#include <optional>
#include <string>
#include <string_view>

namespace larkspur {

// Timer intervals of the transfer windows.
inline constexpr int kAnswerTimeoutMs = 2000;  // Timer1: no answer within this ends the transfer
inline constexpr int kPauseMs = 50;            // Timer2: the pause after a command without answer
inline constexpr int kLongPauseMs = 500;       // Timer2 after "SB1;" while writing
inline constexpr int kCancelDelayMs = 300;     // Timer3: closes the window after Cancel at the latest

inline constexpr std::string_view kPortInvalidMessage = "COM port is invalid.\nPlease check and try again.";
inline constexpr std::string_view kTimeoutMessage = "Communication timeout error.";
inline constexpr std::string_view kInvalidRadioMessage = "The radio is invalid.\nPlease check and try again.";

// How a transfer ended, or why it stopped and waits for Cancel.
enum class TransferResult {
    Running,      // still going (or not started)
    Completed,    // every step done
    Cancelled,    // ended by Cancel
    TimedOut,     // an answer did not come within kAnswerTimeoutMs
    InvalidRadio, // wrong identity, or (writing) a radio of another type
    PortInvalid,  // the port cannot be opened; the window waits for Cancel
    CommError,    // the serial layer failed; its message has been shown
    Refused,      // a write whose document holds text the radio cannot take; nothing was sent
};

class TransferIo {
public:
    virtual ~TransferIo() = default;

    // The serial line, with the port and bit rate chosen before the transfer starts.
    virtual bool CheckCommportValid() = 0;
    // Opens the port; the serial layer's message when that fails.
    virtual std::optional<std::string> OpenCommport() = 0;
    virtual void CloseCommport() = 0;
    // Writes one command (or one burst of commands) in a single write; the serial layer's message
    // when that fails.
    virtual std::optional<std::string> WriteData(std::string_view bytes) = 0;
    // The bytes received and not yet discarded, oldest first.
    virtual std::string InputQueue() = 0;
    virtual void DiscardInput() = 0;

    // Timer1, the answer timer.
    virtual void StartAnswerTimer() = 0;
    virtual void StopAnswerTimer() = 0;
    // Timer2, the pause timer; its interval stays as last set.
    virtual void StartPauseTimer() = 0;
    virtual void StopPauseTimer() = 0;
    virtual void SetPauseInterval(int milliseconds) = 0;
    // Timer3, the cancel timer.
    virtual void StartCancelTimer() = 0;
    virtual void StopCancelTimer() = 0;

    virtual void SetProgressRange(int maximum) = 0;
    virtual void SetProgressPosition(int position) = 0;
    virtual void AdvanceProgress(int steps) = 0;

    // A message box captioned "LARKSPUR" with the error icon.
    virtual void ShowError(std::string_view text) = 0;
    // After a cancelled read: redraw the channel grid and the menu page, store the radio type.
    virtual void RefreshAfterCancel() = 0;
    // The window closes; the transfer is over.
    virtual void CloseWindow(TransferResult result) = 0;
};

}  // namespace larkspur
