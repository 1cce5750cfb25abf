#pragma once
// Where the main window stood when it was last closed: the rectangle of its normal (not maximised)
// state on the desktop and whether it was maximised; the size the user last gave the file dialogs; and
// the columns the channel grid shows beside its own. All in the group "Window" of the settings store. A
// stored value that is missing or makes no sense reads as nothing, so the window opens at its designed
// size instead.
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

#include "model/memory/ChannelColumns.h"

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

// The columns the channel grid shows beside its own, in their order; a name the program does not
// know is passed over. None until the user chose some.
std::vector<ExtraColumn> LoadGridColumns();
void SaveGridColumns(const std::vector<ExtraColumn>& columns);

}  // namespace larkspur
