#pragma once

#include "calc/calculator_state.h"
#include "calc/keys.h"
#include "forms/TApplication.h"
#include "forms/TButton.h"
#include "forms/TEdit.h"
#include "forms/TForm.h"

// The calculator's keys, in the order the stored layout creates their buttons: each button's
// field, its click handler as the layout names it, and the key the handler runs. The fields,
// the handlers and their bindings are all made from this one list.
#define TFORM1_KEYS(KEY)                                                                           \
    KEY(Button1, Button1Click, Digit1)                                                             \
    KEY(Button2, Button2Click, Digit2)                                                             \
    KEY(Button3, Button3Click, Digit3)                                                             \
    KEY(Button4, Button4Click, Digit4)                                                             \
    KEY(Button5, Button5Click, Digit5)                                                             \
    KEY(Button6, Button6Click, Digit6)                                                             \
    KEY(Button7, Button7Click, Digit7)                                                             \
    KEY(Button8, Button8Click, Digit8)                                                             \
    KEY(Button9, Button9Click, Digit9)                                                             \
    KEY(Button10, Button10Click, Digit0)                                                           \
    KEY(Button11, Button11Click, Plus)                                                             \
    KEY(Button13, Button13Click, Minus)                                                            \
    KEY(Button14, Button14Click, Times)                                                            \
    KEY(Button15, Button15Click, Divide)                                                           \
    KEY(Button16, Button16Click, AllClear)                                                         \
    KEY(Button17, Button17Click, Point)                                                            \
    KEY(Button12, Button12Click, Equals)

// The calculator window. Its controls come from the stored layout TFORM1.
class TForm1 : public TForm {
public:
    TEdit *Edit1 = nullptr;
#define TFORM1_FIELD(BUTTON, HANDLER, KEY) TButton *BUTTON = nullptr;
    TFORM1_KEYS(TFORM1_FIELD)
#undef TFORM1_FIELD

    calc::CalculatorState CalculatorState;
    // The decimal separator of the user's settings, which the keys write and read; taken at
    // creation and again whenever the application reports a change of settings.
    char DecimalSeparator = '.';

#define TFORM1_HANDLER(BUTTON, HANDLER, KEY) void HANDLER(TObject *Sender);
    TFORM1_KEYS(TFORM1_HANDLER)
#undef TFORM1_HANDLER

    explicit TForm1(TComponent *Owner);

private:
    FormBindings Bindings();
    // Runs a key on the display and the state; errors go on to the application's error path.
    void Press(calc::Key key);

    forms::SettingsSubscription SettingsSubscription;
};

extern TForm1 *Form1;
