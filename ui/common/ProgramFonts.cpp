#include "ui/common/ProgramFonts.h"

#include <QStringList>

namespace larkspur {

QFont SerifFont(int pixelSize)
{
    QFont font;
    UseSerifFace(font);
    font.setPixelSize(pixelSize);
    return font;
}

void UseSerifFace(QFont& font)
{
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
}

void UseJapaneseSerifFace(QFont& font)
{
    font.setFamilies({QString::fromUtf8("ＭＳ　Ｐ明朝"), QStringLiteral("MS PMincho"),
                      QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho")});
}

}  // namespace larkspur
