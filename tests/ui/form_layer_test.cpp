// The form layer on its own: a small test form built from test layouts, broken layouts, the
// scaling rule, the show command, the edit box's code-page text and the settings notice.
#include "modal_watchdog.h"
#include "window_test_support.h"

#include "forms/form_layout.h"
#include "forms/layout_errors.h"
#include "forms/layout_scaling.h"
#include "forms/show_command.h"

#include <QFile>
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

    explicit TTestForm(const QString &layout)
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

QByteArray storedTestLayout()
{
    QFile file(":/forms/TTESTFORM");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
        QCOMPARE(form.windowTitle(), QStringLiteral("Test"));
        QVERIFY(form.font().bold());
        QCOMPARE(form.Button2->text(), QStringLiteral("count"));
        QCOMPARE(form.Button2->geometry(), QRect(85, 40, 75, 25));
        QCOMPARE(form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly),
                 (QList<QWidget *>{form.Edit1, form.Button1, form.Button2}));
        // Tab order follows the stored numbers, not the creation order.
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form, eventWaitLimitMs));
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
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form, eventWaitLimitMs));
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        form.Button2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.Button2, Qt::Key_Space);
        QCOMPARE(form.counted, 2);
        QCOMPARE(form.lastSender, form.Button2);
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
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form, eventWaitLimitMs));
        ErrorBoxSnapshot seen;
        watchdog_.expectBox([&](QMessageBox &box) {
            seen = snapshotOf(box);
            box.button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QVERIFY(seen.seen);
        QCOMPARE(seen.text, shown);
        QCOMPARE(seen.caption, QStringLiteral("ui_form_layer_test"));
        QCOMPARE(form.raised, 1);
        QCOMPARE(form.Edit1->text(), QStringLiteral("changed"));
        QTest::mouseClick(form.Button2, Qt::LeftButton);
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
            TTestForm form(resource);
            QFAIL("the layout was accepted");
        } catch (const rtl::Exception &error) {
            QCOMPARE(messageOf(error), message);
        }
    }

    void unreadableLayoutText_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("detail");
        QTest::newRow("not JSON") << QByteArray("{") << QByteArray("[{") << "";
        QTest::newRow("missing value")
            << QByteArray("\"Left\": 10,") << QByteArray() << "Left missing";
        QTest::newRow("text for a number")
            << QByteArray("\"Top\": 20") << QByteArray("\"Top\": \"20\"")
            << "Top is not a whole number";
        QTest::newRow("fraction") << QByteArray("\"Width\": 300") << QByteArray("\"Width\": 300.5")
                                  << "Width is not a whole number";
        QTest::newRow("control value")
            << QByteArray("\"TabOrder\": 2") << QByteArray("\"TabOrder\": null")
            << "Controls[0].TabOrder is not a whole number";
        QTest::newRow("font") << QByteArray("\"Height\": -12") << QByteArray("\"Height\": []")
                              << "Font.Height is not a whole number";
        QTest::newRow("number for a text")
            << QByteArray("\"Caption\": \"Test\"") << QByteArray("\"Caption\": 7")
            << "Caption is not a text";
        QTest::newRow("number for an object")
            << QByteArray("\"Font\": {") << QByteArray("\"Font\": 1, \"Unread\": {")
            << "Font is not an object";
        QTest::newRow("object for a list")
            << QByteArray("\"Controls\": [") << QByteArray("\"Controls\": {}, \"Unread\": [")
            << "Controls is not a list";
        QTest::newRow("window colour") << QByteArray("\"clBtnFace\"") << QByteArray("\"clPurple\"")
                                       << "unknown colour clPurple";
        QTest::newRow("font colour") << QByteArray("\"clWindowText\"")
                                     << QByteArray("\"clBtnFace \"") << "unknown colour clBtnFace ";
        QTest::newRow("font style")
            << QByteArray("\"fsBold\"") << QByteArray("\"fsBold\", \"fsHeavy\"")
            << "unknown font style fsHeavy";
        QTest::newRow("style that is no text") << QByteArray("\"fsBold\"") << QByteArray("1")
                                               << "Font.Style holds a value that is not a text";
        QTest::newRow("click event of an edit box")
            << QByteArray("\"TabOrder\": 2")
            << QByteArray("\"TabOrder\": 2, \"OnClick\": \"CountClick\"")
            << "Edit1 has no click event";
    }
    void unreadableLayoutText()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, detail);
        QByteArray stored = storedTestLayout();
        QVERIFY(stored.contains(from));
        stored.replace(stored.indexOf(from), from.size(), to);
        try {
            forms::parseFormLayout(stored, "TTESTFORM");
            QFAIL("the layout was accepted");
        } catch (const forms::EReadError &error) {
            QVERIFY2(messageOf(error).startsWith("レイアウト TTESTFORM を読めません: "),
                     qPrintable(messageOf(error)));
            QVERIFY2(messageOf(error).endsWith(detail), qPrintable(messageOf(error)));
        }
    }

    void scaling_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("textHeight");
        QTest::addColumn<int>("fontHeight");
        QTest::addColumn<QRect>("plusKey");
        QTest::newRow("design resolution") << 96 << 0 << -12 << QRect(336, 168, 75, 17);
        QTest::newRow("144 dpi") << 144 << 18 << -18 << QRect(504, 252, 113, 26);
        QTest::newRow("120 dpi") << 120 << 15 << -15 << QRect(420, 210, 94, 21);
        QTest::newRow("font taller than the ratio") << 120 << 16 << -15 << QRect(448, 224, 100, 23);
    }
    void scaling()
    {
        QFETCH(int, dpi);
        QFETCH(int, textHeight);
        QFETCH(int, fontHeight);
        QFETCH(QRect, plusKey);
        forms::FormLayout layout = forms::readFormLayout("TFORM1");
        std::optional<int> measured;
        forms::scaleLayout(layout, dpi, [&](int height) {
            measured = height;
            return textHeight;
        });
        QCOMPARE(measured.has_value(), dpi != 96);
        QCOMPARE(layout.font.height, fontHeight);
        QCOMPARE(layout.controls.at(11).name, QStringLiteral("Button11"));
        QCOMPARE(layout.controls.at(11).bounds, plusKey);
        QCOMPARE(layout.bounds, QRect(206, 174, 696, 480));
    }

    void showCommand_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("command");
        const int normal = int(forms::ShowCommand::Normal);
        QTest::newRow("unset") << QString() << normal;
        QTest::newRow("3") << "3" << int(forms::ShowCommand::Maximized);
        QTest::newRow("7") << "7" << int(forms::ShowCommand::Minimized);
        for (const char *other : {"1", "10", "0", "", "3x", " 3", "-3", "abc"})
            QTest::addRow("'%s'", other) << other << normal;
    }
    void showCommand()
    {
        QFETCH(QString, value);
        QFETCH(int, command);
        const std::string text = value.toStdString();
        auto given = value.isNull() ? std::nullopt : std::optional<std::string_view>(text);
        QCOMPARE(int(forms::showCommandFromText(given)), command);
    }

    void editTextIsCodePageText()
    {
        TEdit edit;
        edit.SetText(inputMistake);
        QCOMPARE(edit.text(), QStringLiteral("入力ミス"));
        QCOMPARE(edit.Text(), inputMistake);
        edit.setText(QStringLiteral("1€"));
        QCOMPARE(edit.Text(), rtl::AnsiString("1?"));
    }

    void settingTheSameTextChangesNothing()
    {
        TEdit edit;
        edit.SetText("12345");
        edit.setSelection(1, 2);
        QSignalSpy changes(&edit, &QLineEdit::textChanged);
        edit.SetText("12345");
        QCOMPARE(changes.count(), 0);
        QCOMPARE(edit.selectedText(), QStringLiteral("23"));
        edit.SetText("123");
        QCOMPARE(changes.count(), 1);
    }

    void settingsChangeIsAnnounced()
    {
        QSignalSpy announced(Application, &TApplication::settingsChanged);
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(announced.count(), 1);
        QEvent other(QEvent::FontChange);
        QCoreApplication::sendEvent(qApp, &other);
        QCOMPARE(announced.count(), 1);
    }
};

DENTAKU_UI_TEST_MAIN(FormLayerTest)
#include "form_layer_test.moc"
