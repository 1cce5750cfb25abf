#pragma once
// The program's own pictures, drawn in code so that they scale with the screen: the program icon,
// the logo of the splash window and the glyphs of the tool buttons.
#include <QIcon>
#include <QPixmap>

namespace larkspur {

enum class ToolGlyph { New, Open, Save, Print, Read, Write, Cut, Copy, Paste };

// A larkspur blossom spike beside a radio wave.
QIcon ProgramIcon();
QPixmap ProgramIconPixmap(const QSize& size);
// The logo of the splash window: 175 x 35 pixels, light on black.
QPixmap LogoPixmap();
// The glyph with a separate, embossed grey look for the disabled state.
QIcon ToolIcon(ToolGlyph glyph);

}  // namespace larkspur
