// What only the Qt form layer shows: the test form's widgets as the layout made them, the edit
// box's text read back when its widget was given it other than by the user, no change signal
// for setting the text it holds, and what a screen reader is told of an announcement. What every
// toolkit does (clicks, errors, broken layouts, dialog keys, typed text, the settings notice) is
// the contract's, in tests/forms/contract; the layout reader, the scaling rule and the show command
// are tested without a toolkit (tests/forms).
#include "forms/qt/announcement.h"
#include "forms/qt/font_substitutes.h"
#include "modal_watchdog.h"
#include "test_form.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QSignalSpy>

class FormLayerTest : public QObject {
    Q_OBJECT

    ModalWatchdog watchdog_;

private slots:
    void cleanup() { QCOMPARE(watchdog_.takeUnexpected(), QStringList()); }

    void buildsFromTheLayout()
    {
        TTestForm form(nullptr);
        QCOMPARE(widgetOf(form)->windowTitle(), QStringLiteral("Test"));
        QVERIFY(widgetOf(form)->font().bold());
        QCOMPARE(widgetOf(form.Button2)->text(), QStringLiteral("count"));
        QCOMPARE(widgetOf(form.Button2)->geometry(), QRect(85, 40, 75, 25));
        QCOMPARE(widgetOf(form)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly),
                 (QList<QWidget *>{widgetOf(form.Edit1), widgetOf(form.Button1),
                                   widgetOf(form.Button2)}));
        // Tab order follows the stored numbers, not the creation order.
        widgetOf(form)->show();
        QVERIFY(QTest::qWaitForWindowActive(widgetOf(form), eventWaitLimitMs));
        QStringList visited{focusName()};
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focusName();
        }
        QCOMPARE(visited, (QStringList{"raise", "count", "display", "raise"}));
    }

    // The family asked for is one that is installed, so that Qt searches no fallbacks for a name
    // it cannot find; a family installed under the name asked (in any of its languages) is kept.
    void asksForAnInstalledFamily_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("substituted")
            << QStringLiteral("ＭＳ Ｐゴシック") << QStringList{"IPAPGothic", "ＭＳ Ｐゴシック"};
        QTest::newRow("installed") << QStringLiteral("IPAPGothic") << QStringList{"IPAPGothic"};
        QTest::newRow("installed by its Japanese name")
            << QStringLiteral("IPA Pゴシック") << QStringList{"IPA Pゴシック"};
        QTest::newRow("neither installed nor substituted")
            << QStringLiteral("No Such Font") << QStringList{"No Such Font"};
    }
    void asksForAnInstalledFamily()
    {
        QFETCH(QString, named);
        QFETCH(QStringList, asked);
        QCOMPARE(forms::familiesToAsk(named), asked);
    }

    // What a screen reader is shown for an announcement, whether or not one listens now: a
    // notification named with the words and with no other text, so that a reader says the words
    // alone, in a status region of the form's window; one per window, renamed each time.
    void anAnnouncementIsANotificationNamedWithItsWords()
    {
        TTestForm form(nullptr);
        QWidget *window = widgetOf(form);
        QAccessibleInterface &told =
            forms::qt::notificationNamed(window, QStringLiteral("0 point"));
        QCOMPARE(told.role(), QAccessible::Notification);
        QCOMPARE(told.text(QAccessible::Name), QStringLiteral("0 point"));
        for (const QAccessible::Text other : {QAccessible::Description, QAccessible::Value,
                                              QAccessible::Help, QAccessible::Accelerator})
            QCOMPARE(told.text(other), QString());
        QAccessibleInterface *region = told.parent();
        QVERIFY(region);
        QCOMPARE(region->role(), QAccessible::StatusBar);
        QCOMPARE(region->childCount(), 1);
        QCOMPARE(region->child(0), &told);
        QCOMPARE(region->indexOfChild(&told), 0);
        QVERIFY(region->parent());
        QCOMPARE(region->parent()->object(), window);

        QCOMPARE(&forms::qt::notificationNamed(window, QStringLiteral("12")), &told);
        QCOMPARE(told.text(QAccessible::Name), QStringLiteral("12"));
        TTestForm other(nullptr);
        QVERIFY(&forms::qt::notificationNamed(widgetOf(other), QString()) != &told);
    }

    // The order of the layout font's substitutes, whatever fonts this machine has: IPA P Gothic,
    // of close metrics, before Noto Sans CJK JP, and the layout's own family where it is
    // installed.
    void asksTheFirstInstalledSubstitute_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("asked");
        const QString layoutFamily = QStringLiteral("ＭＳ Ｐゴシック");
        QTest::newRow("both") << QStringList{"Noto Sans CJK JP", "IPAPGothic"}
                              << QStringList{"IPAPGothic", layoutFamily};
        QTest::newRow("IPA P Gothic alone")
            << QStringList{"IPAPGothic"} << QStringList{"IPAPGothic", layoutFamily};
        QTest::newRow("Noto Sans CJK JP alone")
            << QStringList{"Noto Sans CJK JP"} << QStringList{"Noto Sans CJK JP", layoutFamily};
        QTest::newRow("neither") << QStringList{"DejaVu Sans"} << QStringList{layoutFamily};
        QTest::newRow("the layout's own family")
            << QStringList{layoutFamily, "IPAPGothic"} << QStringList{layoutFamily};
    }
    void asksTheFirstInstalledSubstitute()
    {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, asked);
        const auto spelling = [&](const QString &family) {
            for (const QString &font : installed)
                if (font.compare(family, Qt::CaseInsensitive) == 0)
                    return font;
            return QString();
        };
        QCOMPARE(forms::familiesToAsk(QStringLiteral("ＭＳ Ｐゴシック"), spelling), asked);
    }

    void editTextIsCodePageText()
    {
        TEdit edit(nullptr);
        edit.SetText(inputMistake);
        QCOMPARE(widgetOf(&edit)->text(), QStringLiteral("入力ミス"));
        QCOMPARE(edit.Text(), inputMistake);
        widgetOf(&edit)->setText(QStringLiteral("1€"));
        QCOMPARE(edit.Text(), rtl::AnsiString("1?"));
    }

    void settingTheSameTextChangesNothing()
    {
        TEdit edit(nullptr);
        edit.SetText("12345");
        widgetOf(&edit)->setSelection(1, 2);
        QSignalSpy changes(widgetOf(&edit), &QLineEdit::textChanged);
        edit.SetText("12345");
        QCOMPARE(changes.count(), 0);
        QCOMPARE(widgetOf(&edit)->selectedText(), QStringLiteral("23"));
        edit.SetText("123");
        QCOMPARE(changes.count(), 1);
    }
};

DENTAKU_UI_TEST_MAIN(FormLayerTest)
#include "form_layer_test.moc"
