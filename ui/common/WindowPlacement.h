#pragma once
// Windows of fixed design size, centred on the screen, as all of the program's windows are.
#include <Qt>

class QSize;
class QWidget;

namespace larkspur {

// Fixes the window's client area at `size` (no resizing) and centres the window on its screen.
void FixAndCentre(QWidget& window, const QSize& size);

// The main window: opens at `designed` size (also its smallest), centred, or where it was when it was
// last closed, maximised again if it was; resizable and maximisable.
void PlaceMainWindow(QWidget& window, const QSize& designed);
// Keeps the window's normal size, position and maximised state for the next start.
void RememberMainWindowPlace(const QWidget& window);

// A dialog frame with a title and a close box only: no resizing, no minimise or maximise box.
inline Qt::WindowFlags FixedDialogFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

}  // namespace larkspur
