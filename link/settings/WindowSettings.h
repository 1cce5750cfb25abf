#pragma once
// Where the main window stood when it was last closed: the rectangle of its normal (not maximised)
// state on the desktop and whether it was maximised; and the size the user last gave the file dialogs.
// Both in the group "Window" of the settings store. A stored value that is missing or makes no sense
// reads as nothing, so the window opens at its designed size instead.
#include <QRect>
#include <QSize>

#include <optional>

namespace larkspur {

struct WindowPlace {
    QRect normal;  // the frame's client rectangle in its normal state
    bool maximised = false;
};

std::optional<WindowPlace> LoadMainWindowPlace();
void SaveMainWindowPlace(const WindowPlace& place);

// The open and save dialogs share one size.
std::optional<QSize> LoadFileDialogSize();
void SaveFileDialogSize(const QSize& size);

}  // namespace larkspur
