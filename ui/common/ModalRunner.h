#pragma once
// Every modal window of the program (region window, splash, about, sort, read and write windows) is
// shown through RunModal, so that widget tests can look at the window and close it instead of
// waiting in its event loop. The program itself always runs the window's own loop.
#include <functional>

class QDialog;

namespace larkspur {

using ModalRunner = std::function<int(QDialog&)>;

// Shows `dialog` modally and returns its result (QDialog::Accepted / Rejected).
int RunModal(QDialog& dialog);
// Tests: run modal windows through `runner`; an empty runner restores the windows' own loop.
void InstallModalRunner(ModalRunner runner);

}  // namespace larkspur
