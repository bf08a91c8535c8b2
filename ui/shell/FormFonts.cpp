/*
 * Builds the Gothic font the dialogs were laid out for: a family list tried in order, a pixel size
 * and a weight.
 */
#include "ui/shell/FormFonts.h"

#include <QStringList>

namespace varnok {

QFont JapaneseGothic(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace varnok
