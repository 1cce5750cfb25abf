#pragma once
// The program's faces. Its windows are drawn in "Times New Roman", which Liberation Serif stands in
// for where the first is not installed; the comment of the Japanese market version is drawn in
// MS P Mincho or the Japanese serif that stands in for it.
#include <QFont>

namespace larkspur {

// The serif face of the windows at `pixelSize`.
QFont SerifFont(int pixelSize);
// Puts the serif face, or the Japanese serif face, on a font that keeps its size.
void UseSerifFace(QFont& font);
void UseJapaneseSerifFace(QFont& font);

// Called once at start-up, before the first window: the serif face becomes the application's font and
// that of the desktop's fonts for menus, message boxes, item views and the like, each at the size the
// desktop gives it, so that drop-down menus, message boxes and the file and print dialogs are drawn in
// the face of the windows. A window that sets its own font keeps it.
void UseSerifFaceThroughout();

}  // namespace larkspur
