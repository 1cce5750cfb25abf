#pragma once
// The maker's one-line notice shown by the splash and the about window.
#include <QString>

namespace larkspur {
inline QString MakerNotice() { return QStringLiteral("(C) NORVELL  All rights reserved."); }
}  // namespace larkspur
