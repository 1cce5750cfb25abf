#pragma once
// An icon drawn by code at each size and device pixel ratio it is asked for, rather than one bitmap
// scaled to fit: sharp on a screen scaled to 150 % or 200 % as at 100 %.
#include <QIcon>

#include <functional>

class QPainter;

namespace larkspur {

// Draws the picture in `mode` filling `box`, given in the painter's device pixels.
using IconDrawing = std::function<void(QPainter& painter, const QRect& box, QIcon::Mode mode)>;

// The icon that `draw` paints afresh for each pixmap asked of it; `sizes` are the sizes it is offered
// in where a list is needed (a window manager's icon sizes).
QIcon PaintedIcon(IconDrawing draw, const QList<QSize>& sizes);

}  // namespace larkspur
