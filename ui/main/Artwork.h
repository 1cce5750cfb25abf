#pragma once
// The program's own pictures, drawn in code at the size and device pixel ratio they are shown at, so
// that they are sharp on a scaled screen: the program icon, the logo of the splash window and the
// glyphs of the tool buttons.
#include <QIcon>
#include <QPixmap>

namespace larkspur {

enum class ToolGlyph { New, Open, Save, Print, Read, Write, Cut, Copy, Paste };

// A larkspur blossom spike beside a radio wave, drawn at each size asked of it.
QIcon ProgramIcon();
// The logo of the splash window: 175 x 35 pixels, light on black, drawn for a screen of `ratio`
// device pixels to a pixel.
QPixmap LogoPixmap(qreal ratio = 1.0);
// The glyph on a 16 x 16 grid, drawn at each size and ratio asked of it, with a separate, embossed
// grey look for the disabled state.
QIcon ToolIcon(ToolGlyph glyph);

}  // namespace larkspur
