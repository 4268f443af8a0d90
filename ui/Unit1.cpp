#include "Unit1.h"

#include "calc/display.h"
#include "edit_display.h"
#include "rtl/decimal_separator_setting.h"
#include "stored_layouts.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(TComponent *Owner)
    : TForm(Owner)
    , DecimalSeparator(rtl::decimalSeparatorFromSettings())
{
    ReadLayout("TFORM1", ui::storedTForm1, Bindings());
    // A key that builds the number is heard after every press, whether or not the display's text
    // changed: after 2 + the second "2" starts a new number, and the display still reads "2".
#define TFORM1_ANNOUNCES(BUTTON, HANDLER, KEY)                                                     \
    BUTTON->SetAlwaysAnnounces(calc::entersNumber(calc::Key::KEY));
    TFORM1_KEYS(TFORM1_ANNOUNCES)
#undef TFORM1_ANNOUNCES
    // The display's limit, shared with the replay driver; the edit box's own default too.
    Edit1->SetMaxLength(calc::displayMaxLength);
    if (Application)
        SettingsSubscription = Application->OnSettingsChange(
            [this] { DecimalSeparator = rtl::decimalSeparatorFromSettings(); });
}

FormBindings TForm1::Bindings()
{
    FormBindings b;
    b.field("Edit1", Edit1);
#define TFORM1_BINDING(BUTTON, HANDLER, KEY)                                                       \
    b.field(#BUTTON, BUTTON);                                                                      \
    b.handler(#HANDLER, this, &TForm1::HANDLER);
    TFORM1_KEYS(TFORM1_BINDING)
#undef TFORM1_BINDING
    return b;
}

void TForm1::Press(calc::Key key)
{
    EditDisplay display(*Edit1);
    calc::pressKey(key, display, CalculatorState, DecimalSeparator);
}

#define TFORM1_HANDLER(BUTTON, HANDLER, KEY)                                                       \
    void TForm1::HANDLER(TObject *)                                                                \
    {                                                                                              \
        Press(calc::Key::KEY);                                                                     \
    }
TFORM1_KEYS(TFORM1_HANDLER)
#undef TFORM1_HANDLER
