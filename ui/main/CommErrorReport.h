#pragma once
// An exception that escapes the handler of a serial line event (say an SerialError while a transfer
// window writes its next command) is shown to the user as an error message with the exception's own
// text; the serial component goes on listening.
namespace larkspur {

// Makes the serial component report escaping exceptions through the installed prompts.
void ReportCommErrorsToUser();

}  // namespace larkspur
