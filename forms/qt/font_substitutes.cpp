#include "font_substitutes.h"

#include <QFont>
#include <QHash>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace forms {
namespace {

// The family name as an installed font spells it, when one has this name in any of its
// languages ("ＭＳ Ｐゴシック" is the Japanese name of a font whose first name is "MS PGothic");
// an empty text when none has. Family names are matched without regard to case.
QString installedSpelling(const QString &family)
{
    const QByteArray name = family.toUtf8();
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.constData(), nullptr),
        FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> fields(
        FcObjectSetBuild(FC_FAMILY, nullptr), FcObjectSetDestroy);
    if (!pattern || !fields)
        return {};
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), fields.get()), FcFontSetDestroy);
    if (!fonts || fonts->nfont == 0)
        return {};
    FcChar8 *spelled = nullptr;
    for (int i = 0; FcPatternGetString(fonts->fonts[0], FC_FAMILY, i, &spelled) == FcResultMatch;
         ++i) {
        const QString candidate = QString::fromUtf8(reinterpret_cast<const char *>(spelled));
        if (candidate.compare(family, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return family;
}

} // namespace

void registerFontSubstitutes()
{
    // Fontconfig alone would take DejaVu Sans; IPA P Gothic has close metrics and the glyphs.
    QFont::insertSubstitutions(
        QStringLiteral("ＭＳ Ｐゴシック"),
        QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
}

QStringList familiesToAsk(const QString &layoutFamily,
                          const std::function<QString(const QString &)> &installedSpelling)
{
    QStringList families{layoutFamily};
    if (installedSpelling(layoutFamily).isEmpty()) {
        // Qt keeps its substitutes in lower case; the font is asked for as it spells itself.
        for (const QString &substitute : QFont::substitutes(layoutFamily)) {
            if (const QString installed = installedSpelling(substitute); !installed.isEmpty()) {
                families.prepend(installed);
                break;
            }
        }
    }
    return families;
}

QStringList familiesToAsk(const QString &layoutFamily)
{
    // The fonts installed do not change while the window is built.
    static QHash<QString, QStringList> known;
    if (auto found = known.constFind(layoutFamily); found != known.constEnd())
        return *found;
    const QStringList families = familiesToAsk(layoutFamily, installedSpelling);
    known.insert(layoutFamily, families);
    return families;
}

} // namespace forms
