#pragma once
// Where the main window stood when it was last closed: the rectangle of its normal (not maximised)
// state on the desktop and whether it was maximised, in the group "Window" of the settings store. A
// stored value that is missing or makes no sense reads as nothing, so the window opens at its designed
// size instead.
#include <QRect>

#include <optional>

namespace larkspur {

struct WindowPlace {
    QRect normal;  // the frame's client rectangle in its normal state
    bool maximised = false;
};

std::optional<WindowPlace> LoadMainWindowPlace();
void SaveMainWindowPlace(const WindowPlace& place);

}  // namespace larkspur
