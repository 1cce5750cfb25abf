#pragma once
// Windows of fixed design size, centred on the screen, as all of the program's windows are.
class QSize;
class QWidget;

namespace larkspur {

// Fixes the window's client area at `size` (no resizing) and centres the window on its screen.
void FixAndCentre(QWidget& window, const QSize& size);

}  // namespace larkspur
