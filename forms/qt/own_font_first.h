#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace forms::qt {

// The layout's font draws every character from its own family, without Qt's search of the
// installed fonts for others (QFont::NoFontMerging): that search, made when the font is first
// loaded, is the dearest step of the start-up's fonts, and the layout's family has every
// character the window draws at start.
QFont withoutFallbacks(QFont font);

// Where `text`, which `control` draws, holds a character the control's family lacks, the control
// takes Qt's fallback fonts as any Qt program does, until its text no longer holds one: what it
// draws is the same as with Qt's default merging, glyph for glyph. Cheap when nothing changes.
void mergeFallbacksFor(QWidget &control, const QString &text);

} // namespace forms::qt
