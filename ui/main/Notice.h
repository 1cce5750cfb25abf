#pragma once
// The maker's one-line notice and the product's name, shown by the splash and the about window.
#include <QCoreApplication>
#include <QString>

namespace larkspur {
inline QString MakerNotice()
{
    return QCoreApplication::translate("larkspur::AboutBox", "(C) NORVELL  All rights reserved.");
}
// The product's name under the program's title.
inline QString ProductName()
{
    return QCoreApplication::translate("larkspur::AboutBox", "Chanwright for the RQ-880(X)/D880");
}
}  // namespace larkspur
