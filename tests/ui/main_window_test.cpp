// The window as the stored layout makes it: controls, places, captions, font, colour, icon.
#include "window_test_support.h"

#include "calc/display.h"

#include <QFile>
#include <QFontInfo>
#include <QPalette>

#include <functional>
#include <map>

namespace {

// The icon's one picture, which the build makes the program's pictures of.
#include "MAINICON.xpm"

using Field = std::function<QWidget *(TForm1 &)>;
#define FIELD(BUTTON, HANDLER, KEY)                                                                \
    {#BUTTON, [](TForm1 &f) -> QWidget * { return widgetOf(f.BUTTON); }},
const std::map<QString, Field> fields = {
    {"Edit1", [](TForm1 &f) -> QWidget * { return widgetOf(f.Edit1); }}, TFORM1_KEYS(FIELD)};
#undef FIELD

} // namespace

class MainWindowTest : public WindowTest {
    Q_OBJECT

private slots:
    void controls_data()
    {
        QTest::addColumn<int>("creationIndex");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<int>("tabOrder");
        int i = 0;
        auto row = [&](const char *name, const char *cls, const char *caption, const char *access,
                       int left, int top, int width, int height, int tab) {
            QTest::newRow(name) << i++ << cls << caption << access
                                << QRect(left, top, width, height) << tab;
        };
        row("Edit1", "TEdit", "", "display", 200, 144, 121, 20, 0);
        row("Button1", "TButton", "1", "1", 256, 232, 75, 25, 1);
        row("Button2", "TButton", "2", "2", 176, 232, 75, 25, 2);
        row("Button3", "TButton", "3", "3", 96, 232, 75, 25, 3);
        row("Button4", "TButton", "4", "4", 256, 200, 75, 25, 4);
        row("Button5", "TButton", "5", "5", 176, 200, 75, 25, 5);
        row("Button6", "TButton", "6", "6", 96, 200, 75, 25, 6);
        row("Button7", "TButton", "7", "7", 256, 168, 75, 25, 7);
        row("Button8", "TButton", "8", "8", 176, 168, 75, 25, 8);
        row("Button9", "TButton", "9", "9", 96, 168, 75, 25, 9);
        row("Button10", "TButton", "0", "0", 96, 264, 75, 25, 10);
        row("Button11", "TButton", "+", "plus", 336, 168, 75, 17, 11);
        row("Button13", "TButton", "-", "minus", 336, 200, 75, 25, 12);
        row("Button14", "TButton", "*", "times", 336, 232, 75, 25, 13);
        row("Button15", "TButton", "/", "divide", 336, 264, 75, 25, 14);
        row("Button16", "TButton", "AC", "all clear", 176, 264, 75, 25, 15);
        row("Button17", "TButton", ".", "point", 256, 264, 75, 25, 16);
        row("Button12", "TButton", "=", "equals", 248, 312, 75, 25, 17);
    }
    void controls()
    {
        QFETCH(int, creationIndex);
        QFETCH(QString, className);
        QFETCH(QString, caption);
        QFETCH(QString, accessibleName);
        QFETCH(QRect, bounds);
        QFETCH(int, tabOrder);
        const QString name = QTest::currentDataTag();

        QWidget *control = fields.at(name)(*form_);
        QVERIFY(control);
        QCOMPARE(control->objectName(), name);
        QCOMPARE(controlNamed(*form_, accessibleName), control);
        QCOMPARE(
            widgetOf(*form_)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).at(creationIndex),
            control);
        QCOMPARE(control->geometry(), bounds);
        QCOMPARE(control->font(), widgetOf(*form_)->font());
        if (className == "TEdit") {
            QVERIFY(dynamic_cast<TEdit *>(controlOf(control)));
            auto *edit = qobject_cast<QLineEdit *>(control);
            QVERIFY(edit);
            QCOMPARE(edit->text(), caption);
            QCOMPARE(edit->maxLength(), QLineEdit().maxLength());
            QCOMPARE(edit->maxLength(), calc::displayMaxLength);
        } else {
            QVERIFY(dynamic_cast<TButton *>(controlOf(control)));
            auto *button = qobject_cast<QPushButton *>(control);
            QVERIFY(button);
            QCOMPARE(button->text(), caption);
            QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
            QVERIFY(button->toolTip().isEmpty());
        }
        // Its place in the focus chain that starts at the display.
        int position = 0;
        for (QWidget *w = widgetOf(form_->Edit1); w != control; w = w->nextInFocusChain()) {
            if (w->parentWidget() == widgetOf(*form_) && (w->focusPolicy() & Qt::TabFocus))
                ++position;
            QVERIFY2(position <= 17, "left the window's controls");
        }
        QCOMPARE(position, tabOrder);
    }

    void window()
    {
        QCOMPARE(widgetOf(*form_)->objectName(), QStringLiteral("Form1"));
        QCOMPARE(widgetOf(*form_)->windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(widgetOf(*form_)->frameGeometry(), QRect(206, 174, 696, 480));
        const Qt::WindowFlags flags = widgetOf(*form_)->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QCOMPARE(widgetOf(*form_)->windowState(), Qt::WindowNoState);
        QCOMPARE(widgetOf(*form_)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 18);
        QVERIFY(widgetOf(*form_)->autoFillBackground());
        // The button face and the window text of the system, in every colour group.
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QCOMPARE(widgetOf(*form_)->palette().color(group, QPalette::Window),
                     QPalette().color(group, QPalette::Button));
            QCOMPARE(widgetOf(*form_)->palette().color(group, QPalette::WindowText),
                     QPalette().color(group, QPalette::WindowText));
        }
    }

    void font()
    {
        const QFont font = widgetOf(*form_)->font();
        // The layout's family is not installed here: its installed substitute is asked for first,
        // so that Qt searches no fallbacks for a name it cannot find; the layout's name follows.
        QCOMPARE(font.families(),
                 (QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("ＭＳ Ｐゴシック")}));
        QCOMPARE(font.pixelSize(), 12);
        QVERIFY(!font.bold() && !font.italic() && !font.underline() && !font.strikeOut());
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("IPAPGothic"));
    }

    void icon()
    {
        const QIcon icon = widgetOf(*form_)->windowIcon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.cacheKey(), QApplication::windowIcon().cacheKey());
        const QImage image(MAINICON);
        QCOMPARE(image.size(), QSize(32, 32));
        // Sixteen colours at most, transparency aside.
        QVERIFY(image.colorCount() > 0 && image.colorCount() <= 16);
        QCOMPARE(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
                 image.convertToFormat(QImage::Format_ARGB32));
        // Every size of the Windows icon, each its own picture, not one scaled on demand.
        QCOMPARE(icon.availableSizes(), programIconSizeList());
        // Twice the size repeats every pixel twice in each direction.
        QCOMPARE(icon.pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32),
                 image.convertToFormat(QImage::Format_ARGB32).scaled(64, 64));
        // Built from the data compiled in, not read back through Qt's image plugins, which
        // would cost start-up time and memory.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY2(!maps.readAll().contains("/imageformats/"), "an image plugin was loaded");
    }

    void startsEmptyWithFocusOnDisplay()
    {
        QCOMPARE(widgetOf(form_->Edit1)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), widgetOf(form_->Edit1));
        QCOMPARE(stateValues(form_->CalculatorState), (std::array<double, 8>{}));
    }

    void enlargingMovesNothing()
    {
        std::vector<QRect> before;
        for (QWidget *w : widgetOf(*form_)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            before.push_back(w->geometry());
        widgetOf(*form_)->resize(widgetOf(*form_)->size() + QSize(300, 200));
        QTRY_COMPARE_WITH_TIMEOUT(widgetOf(*form_)->frameGeometry().size(), QSize(996, 680),
                                  eventWaitLimitMs);
        widgetOf(*form_)->showMaximized();
        QTRY_VERIFY_WITH_TIMEOUT(widgetOf(*form_)->isMaximized(), eventWaitLimitMs);
        std::vector<QRect> after;
        for (QWidget *w : widgetOf(*form_)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            after.push_back(w->geometry());
        QCOMPARE(after, before);
    }
};

DENTAKU_UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
