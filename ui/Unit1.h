#pragma once

#include "calc/calculator_state.h"
#include "calc/keys.h"
#include "forms/TButton.h"
#include "forms/TEdit.h"
#include "forms/TForm.h"

// The calculator window. Its controls come from the stored layout TFORM1.
class TForm1 : public TForm {
public:
    TEdit *Edit1 = nullptr;
    TButton *Button1 = nullptr;
    TButton *Button2 = nullptr;
    TButton *Button3 = nullptr;
    TButton *Button4 = nullptr;
    TButton *Button5 = nullptr;
    TButton *Button6 = nullptr;
    TButton *Button7 = nullptr;
    TButton *Button8 = nullptr;
    TButton *Button9 = nullptr;
    TButton *Button10 = nullptr;
    TButton *Button11 = nullptr;
    TButton *Button13 = nullptr;
    TButton *Button14 = nullptr;
    TButton *Button15 = nullptr;
    TButton *Button16 = nullptr;
    TButton *Button17 = nullptr;
    TButton *Button12 = nullptr;

    calc::CalculatorState CalculatorState;
    // The decimal separator of the user's settings, which the keys write and read; taken at
    // creation and again whenever the application reports a change of settings.
    char DecimalSeparator = '.';

    void Button1Click(TObject *Sender);
    void Button2Click(TObject *Sender);
    void Button3Click(TObject *Sender);
    void Button4Click(TObject *Sender);
    void Button5Click(TObject *Sender);
    void Button6Click(TObject *Sender);
    void Button7Click(TObject *Sender);
    void Button8Click(TObject *Sender);
    void Button9Click(TObject *Sender);
    void Button10Click(TObject *Sender);
    void Button11Click(TObject *Sender);
    void Button12Click(TObject *Sender);
    void Button13Click(TObject *Sender);
    void Button14Click(TObject *Sender);
    void Button15Click(TObject *Sender);
    void Button16Click(TObject *Sender);
    void Button17Click(TObject *Sender);

    explicit TForm1(QWidget *Owner);

private:
    FormBindings Bindings();
    // Runs a key on the display and the state; errors go on to the application's error path.
    void Press(calc::Key key);
};

extern TForm1 *Form1;
