#include "Unit1.h"

#include "edit_display.h"
#include "forms/TApplication.h"
#include "rtl/decimal_separator_setting.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *Owner)
    : TForm(Owner)
    , DecimalSeparator(rtl::decimalSeparatorFromSettings())
{
    ReadLayout(QStringLiteral("TFORM1"), Bindings());
    if (Application)
        connect(Application, &TApplication::settingsChanged, this,
                [this] { DecimalSeparator = rtl::decimalSeparatorFromSettings(); });
}

FormBindings TForm1::Bindings()
{
    FormBindings b;
    b.field("Edit1", Edit1);
    b.field("Button1", Button1);
    b.field("Button2", Button2);
    b.field("Button3", Button3);
    b.field("Button4", Button4);
    b.field("Button5", Button5);
    b.field("Button6", Button6);
    b.field("Button7", Button7);
    b.field("Button8", Button8);
    b.field("Button9", Button9);
    b.field("Button10", Button10);
    b.field("Button11", Button11);
    b.field("Button13", Button13);
    b.field("Button14", Button14);
    b.field("Button15", Button15);
    b.field("Button16", Button16);
    b.field("Button17", Button17);
    b.field("Button12", Button12);
    b.handler("Button1Click", this, &TForm1::Button1Click);
    b.handler("Button2Click", this, &TForm1::Button2Click);
    b.handler("Button3Click", this, &TForm1::Button3Click);
    b.handler("Button4Click", this, &TForm1::Button4Click);
    b.handler("Button5Click", this, &TForm1::Button5Click);
    b.handler("Button6Click", this, &TForm1::Button6Click);
    b.handler("Button7Click", this, &TForm1::Button7Click);
    b.handler("Button8Click", this, &TForm1::Button8Click);
    b.handler("Button9Click", this, &TForm1::Button9Click);
    b.handler("Button10Click", this, &TForm1::Button10Click);
    b.handler("Button11Click", this, &TForm1::Button11Click);
    b.handler("Button12Click", this, &TForm1::Button12Click);
    b.handler("Button13Click", this, &TForm1::Button13Click);
    b.handler("Button14Click", this, &TForm1::Button14Click);
    b.handler("Button15Click", this, &TForm1::Button15Click);
    b.handler("Button16Click", this, &TForm1::Button16Click);
    b.handler("Button17Click", this, &TForm1::Button17Click);
    return b;
}

void TForm1::Press(calc::Key key)
{
    EditDisplay display(*Edit1);
    calc::pressKey(key, display, CalculatorState, DecimalSeparator);
}

void TForm1::Button1Click(TObject *)
{
    Press(calc::Key::Digit1);
}

void TForm1::Button2Click(TObject *)
{
    Press(calc::Key::Digit2);
}

void TForm1::Button3Click(TObject *)
{
    Press(calc::Key::Digit3);
}

void TForm1::Button4Click(TObject *)
{
    Press(calc::Key::Digit4);
}

void TForm1::Button5Click(TObject *)
{
    Press(calc::Key::Digit5);
}

void TForm1::Button6Click(TObject *)
{
    Press(calc::Key::Digit6);
}

void TForm1::Button7Click(TObject *)
{
    Press(calc::Key::Digit7);
}

void TForm1::Button8Click(TObject *)
{
    Press(calc::Key::Digit8);
}

void TForm1::Button9Click(TObject *)
{
    Press(calc::Key::Digit9);
}

void TForm1::Button10Click(TObject *)
{
    Press(calc::Key::Digit0);
}

void TForm1::Button11Click(TObject *)
{
    Press(calc::Key::Plus);
}

void TForm1::Button12Click(TObject *)
{
    Press(calc::Key::Equals);
}

void TForm1::Button13Click(TObject *)
{
    Press(calc::Key::Minus);
}

void TForm1::Button14Click(TObject *)
{
    Press(calc::Key::Times);
}

void TForm1::Button15Click(TObject *)
{
    Press(calc::Key::Divide);
}

void TForm1::Button16Click(TObject *)
{
    Press(calc::Key::AllClear);
}

void TForm1::Button17Click(TObject *)
{
    Press(calc::Key::Point);
}
