// Qt's own texts follow the user's language: the display's standard context menu, under the
// locale the test is started with (see tests/ui/CMakeLists.txt).
#include "window_test_support.h"

#include <QLocale>
#include <QMenu>

#include <map>

namespace {

// The context menu's texts by language, in menu order, without separators and shortcuts (which
// depend on the platform); "&" marks the mnemonic, as Qt writes them.
const std::map<QString, QStringList> contextMenuTexts = {
    {QStringLiteral("C"), {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}},
    {QStringLiteral("ja"),
     {"元に戻す(&U)", "やり直す(&R)", "切り取り(&T)", "コピー(&C)", "貼り付け(&P)", "削除",
      "すべてを選択"}},
};

} // namespace

class QtTranslationsTest : public WindowTest {
    Q_OBJECT

private slots:
    void contextMenuSpeaksTheUsersLanguage()
    {
        const QString language = QLocale::system().name().section('_', 0, 0);
        const auto expected = contextMenuTexts.find(language);
        QVERIFY2(expected != contextMenuTexts.end(), qPrintable("no texts for " + language));
        std::unique_ptr<QMenu> menu(widgetOf(form_->Edit1)->createStandardContextMenu());
        QStringList texts;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section('\t', 0, 0);
        QCOMPARE(texts, expected->second);
    }
};

// The locale is the one the test was started with; only the platform is pinned.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    rtl::resetFloatingPointUnit();
    TApplication application = makeTestApplication(argc, argv);
    QtTranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qt_translations_test.moc"
