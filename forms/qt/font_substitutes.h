#pragma once

#include <QStringList>

#include <functional>

namespace forms {

// The Windows fonts the stored layouts name, mapped to the fonts Debian has for them.
void registerFontSubstitutes();

// The families to ask Qt for, for the font a layout names: the named family itself where it is
// installed; where it is not, the first installed of its substitutes, then the named family.
// Asked by its own name, a font that is not installed sends Qt through a search of every
// installed font for fallbacks before it takes the substitute, which would be drawn all the
// same; the named family stays in the list for everything that reads the font's families.
QStringList familiesToAsk(const QString &layoutFamily);

// The same choice where `installedSpelling` tells how an installed font spells a family's name
// (an empty text for a family none has): the rule over the substitutes registered, apart from
// the fonts this machine has.
QStringList familiesToAsk(const QString &layoutFamily,
                          const std::function<QString(const QString &)> &installedSpelling);

} // namespace forms
