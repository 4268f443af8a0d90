#include "own_font_first.h"

#include <QFontMetrics>
#include <QWidget>

namespace forms::qt {

QFont withoutFallbacks(QFont font)
{
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    return font;
}

void mergeFallbacksFor(QWidget &control, const QString &text)
{
    // The font the control has without a font of its own: its window's, which is the layout's.
    QWidget *window = control.parentWidget();
    const QFont own = window ? window->font() : control.font();
    bool lacking = false;
    if (own.styleStrategy() & QFont::NoFontMerging) {
        const QFontMetrics metrics(own);
        for (qsizetype i = 0; i < text.size() && !lacking; ++i) {
            char32_t character = text[i].unicode();
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                character = QChar::surrogateToUcs4(text[i], text[i + 1]);
                ++i;
            }
            lacking = !metrics.inFontUcs4(character);
        }
    }
    if (lacking == control.testAttribute(Qt::WA_SetFont))
        return;
    if (lacking) {
        // Only the strategy is the control's own: everything else still comes from its window.
        QFont merging;
        merging.setStyleStrategy(QFont::StyleStrategy(own.styleStrategy() & ~QFont::NoFontMerging));
        control.setFont(merging);
    } else {
        control.setFont(QFont());
    }
}

} // namespace forms::qt
