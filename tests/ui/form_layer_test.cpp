// The Qt form layer on its own: a small test form built from test layouts, layouts the form
// cannot build or bind, the edit box's code-page text and the settings notice. The layout
// reader, the scaling rule and the show command are tested without a toolkit (tests/forms).
#include "modal_watchdog.h"
#include "window_test_support.h"

#include "forms/layout_errors.h"

#include <QSignalSpy>

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>

namespace {

// 入力ミス in the code page.
const rtl::AnsiString inputMistake = "\x93\xfc\x97\xcd\x83\x7e\x83\x58";

class TTestForm : public TForm {
public:
    TEdit *Edit1 = nullptr;
    TButton *Button1 = nullptr;
    TButton *Button2 = nullptr;
    int raised = 0;
    int counted = 0;
    TObject *lastSender = nullptr;

    // What RaiseClick throws.
    std::function<void()> raise = [] { throw rtl::EConvertError("boom"); };

    void RaiseClick(TObject *)
    {
        ++raised;
        Edit1->SetText("changed");
        raise();
    }
    void CountClick(TObject *Sender)
    {
        ++counted;
        lastSender = Sender;
    }

    explicit TTestForm(const std::string &layout)
        : TForm(nullptr)
    {
        FormBindings b;
        b.field("Edit1", Edit1);
        b.field("Button1", Button1);
        b.field("Button2", Button2);
        b.handler("RaiseClick", this, &TTestForm::RaiseClick);
        b.handler("CountClick", this, &TTestForm::CountClick);
        ReadLayout(layout, b);
    }
};

QString messageOf(const rtl::Exception &error)
{
    return QString::fromStdString(rtl::toUtf8(error.Message()));
}

} // namespace

Q_DECLARE_METATYPE(std::function<void()>)

class FormLayerTest : public QObject {
    Q_OBJECT

    ModalWatchdog watchdog_;

private slots:
    void cleanup() { QCOMPARE(watchdog_.takeUnexpected(), QStringList()); }

    void buildsFromTheLayout()
    {
        TTestForm form("TTESTFORM");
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

    void clickReachesTheHandlerWithItsSender()
    {
        TTestForm form("TTESTFORM");
        widgetOf(form)->show();
        QVERIFY(QTest::qWaitForWindowActive(widgetOf(form), eventWaitLimitMs));
        QTest::mouseClick(widgetOf(form.Button2), Qt::LeftButton);
        widgetOf(form.Button2)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widgetOf(form.Button2), Qt::Key_Space);
        QCOMPARE(form.counted, 2);
        QCOMPARE(form.lastSender, static_cast<TObject *>(form.Button2));
    }

    void errorInAHandlerIsShownAndNothingIsRolledBack_data()
    {
        QTest::addColumn<std::function<void()>>("raise");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Exception")
            << std::function<void()>([] { throw rtl::EConvertError("boom"); }) << "boom.";
        // What the code page's conversion raises when the system cannot open it.
        QTest::newRow("runtime_error") << std::function<void()>([] {
            throw std::runtime_error("iconv cannot convert from UTF-8 to CP932");
        }) << "iconv cannot convert from UTF-8 to CP932.";
        QTest::newRow("bad_alloc")
            << std::function<void()>([] { throw std::bad_alloc(); }) << "std::bad_alloc.";
        QTest::newRow("not a std::exception")
            << std::function<void()>([] { throw 42; }) << "不明なエラー.";
    }
    void errorInAHandlerIsShownAndNothingIsRolledBack()
    {
        QFETCH(std::function<void()>, raise);
        QFETCH(QString, shown);
        TTestForm form("TTESTFORM");
        form.raise = raise;
        widgetOf(form)->show();
        QVERIFY(QTest::qWaitForWindowActive(widgetOf(form), eventWaitLimitMs));
        ErrorBoxSnapshot seen;
        watchdog_.expectBox([&](QMessageBox &box) {
            seen = snapshotOf(box);
            box.button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(widgetOf(form.Button1), Qt::LeftButton);
        QVERIFY(seen.seen);
        QCOMPARE(seen.text, shown);
        QCOMPARE(seen.caption, QStringLiteral("ui_form_layer_test"));
        QCOMPARE(form.raised, 1);
        QCOMPARE(widgetOf(form.Edit1)->text(), QStringLiteral("changed"));
        QTest::mouseClick(widgetOf(form.Button2), Qt::LeftButton);
        QCOMPARE(form.counted, 1);
    }

    void brokenLayouts_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "TMISSING"
                                 << "レイアウト TMISSING が見つかりません";
        QTest::newRow("unknown class") << "TUNKNOWNCLASS"
                                       << "クラス TCheckBox が見つかりません";
        QTest::newRow("unknown handler")
            << "TUNKNOWNHANDLER"
            << "レイアウト TUNKNOWNHANDLER を読めません: no handler Button9Click";
        QTest::newRow("no field")
            << "TNOFIELD"
            << "レイアウト TNOFIELD を読めません: no field Button7 of class TButton";
    }
    void brokenLayouts()
    {
        QFETCH(QString, resource);
        QFETCH(QString, message);
        try {
            TTestForm form(resource.toStdString());
            QFAIL("the layout was accepted");
        } catch (const rtl::Exception &error) {
            QCOMPARE(messageOf(error), message);
        }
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

    void settingsChangeIsAnnounced()
    {
        int announced = 0;
        std::optional<forms::SettingsSubscription> subscription =
            Application->OnSettingsChange([&] { ++announced; });
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(announced, 1);
        QEvent other(QEvent::FontChange);
        QCoreApplication::sendEvent(qApp, &other);
        QCOMPARE(announced, 1);
        // Once the subscription goes, so do the notices.
        subscription.reset();
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(announced, 1);
    }
};

DENTAKU_UI_TEST_MAIN(FormLayerTest)
#include "form_layer_test.moc"
