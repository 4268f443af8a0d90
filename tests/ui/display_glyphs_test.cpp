// The glyphs the window draws: every character the display can hold, and every key's caption,
// drawn with the control's font as the program has it, are the glyphs Qt's default font merging
// draws them with, font and glyph alike.
#include "window_test_support.h"

#include "rtl/ansi_string.h"
#include "rtl/held_text.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QInputMethodEvent>
#include <QRawFont>
#include <QTextLayout>

#include <set>
#include <string>

namespace {

// Each glyph `font` draws `text` with: the font's family and style, and the glyph's index.
QStringList glyphsOf(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList glyphs;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        for (quint32 glyph : run.glyphIndexes())
            glyphs << QStringLiteral("%1 %2 %3px: %4")
                          .arg(raw.familyName(), raw.styleName())
                          .arg(raw.pixelSize())
                          .arg(glyph);
    }
    return glyphs;
}

// The same font with Qt's default merging of fallback fonts.
QFont mergingAsQtDoes(QFont font)
{
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

// Every character the display can hold: each code of the code page that reads as a character
// the display keeps as it is, the user-defined ones (private use) included.
QStringList codePageCharacters()
{
    std::set<std::u16string> characters;
    const auto take = [&](const std::string &code) {
        const std::u16string character = rtl::toUtf16(code);
        if (character != u"\uFFFD" && rtl::heldByCodePage(character, 0).text == character)
            characters.insert(character);
    };
    for (int single = 0x20; single <= 0xDF; ++single)
        if (!rtl::isLeadByte(static_cast<unsigned char>(single)) && single != 0x7F)
            take(std::string(1, static_cast<char>(single)));
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!rtl::isLeadByte(static_cast<unsigned char>(lead)))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail)
            if (trail != 0x7F)
                take({static_cast<char>(lead), static_cast<char>(trail)});
    }
    QStringList list;
    for (const std::u16string &character : characters)
        list << QString::fromStdU16String(character);
    return list;
}

} // namespace

class DisplayGlyphsTest : public WindowTest {
    Q_OBJECT

private slots:
    void everyCodePageCharacterAsQtMergesIt()
    {
        QLineEdit *display = widgetOf(form_->Edit1);
        const QStringList characters = codePageCharacters();
        // The code page's characters as glibc has them: its single-byte ones, JIS X 0208,
        // NEC's and IBM's extensions and the 1,880 user-defined ones.
        QVERIFY2(characters.size() > 9000, qPrintable(QString::number(characters.size())));
        const QString own = QFontInfo(display->font()).family() + ' ';
        int fromOtherFonts = 0;
        for (const QString &character : characters) {
            display->setText(character);
            const QStringList drawn = glyphsOf(character, display->font());
            const QStringList merged = glyphsOf(character, mergingAsQtDoes(display->font()));
            if (drawn != merged)
                QFAIL(qPrintable(QStringLiteral("U+%1: %2 instead of %3")
                                     .arg(character.at(0).unicode(), 4, 16, QLatin1Char('0'))
                                     .arg(drawn.join(", "), merged.join(", "))));
            if (!merged.isEmpty() && !merged.front().startsWith(own))
                ++fromOtherFonts;
        }
        qInfo("%lld characters, %d of them from a fallback font", characters.size(),
              fromOtherFonts);
        // A text the window's own font has all of is drawn with that font alone again.
        display->setText(QStringLiteral("12"));
        QCOMPARE(display->font(), widgetOf(*form_)->font());
    }

    void composedTextAsQtMergesIt()
    {
        QLineEdit *display = widgetOf(form_->Edit1);
        // What an input method composes is drawn before it is committed.
        const QString composed = QStringLiteral("\u2211");
        QInputMethodEvent compose(composed, {});
        QApplication::sendEvent(display, &compose);
        QCOMPARE(glyphsOf(composed, display->font()),
                 glyphsOf(composed, mergingAsQtDoes(display->font())));
        QInputMethodEvent commit;
        commit.setCommitString(QString());
        QApplication::sendEvent(display, &commit);
        QCOMPARE(display->font(), widgetOf(*form_)->font());
    }

    void keyCaptionsAsQtMergesThem()
    {
        for (const QString &name : keysInTabOrder) {
            auto *key = qobject_cast<QPushButton *>(controlNamed(*form_, name));
            QVERIFY(key);
            QCOMPARE(glyphsOf(key->text(), key->font()),
                     glyphsOf(key->text(), mergingAsQtDoes(key->font())));
        }
    }
};

DENTAKU_UI_TEST_MAIN(DisplayGlyphsTest)
#include "display_glyphs_test.moc"
