#include "font_substitutes.h"

#include <QFont>
#include <QStringList>

namespace forms {

void registerFontSubstitutes()
{
    // Fontconfig alone would take DejaVu Sans; IPA P Gothic has close metrics and the glyphs.
    QFont::insertSubstitutions(
        QStringLiteral("ＭＳ Ｐゴシック"),
        QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
}

} // namespace forms
