#pragma once

// The window layer's test form, built from a test layout (tests/forms/contract/layouts): an edit
// box and two buttons, one whose click changes the edit box and raises, one whose click counts.

#include "forms/TButton.h"
#include "forms/TEdit.h"
#include "forms/TForm.h"
#include "forms/form_bindings.h"
#include "rtl/ansi_string.h"
#include "rtl/exceptions.h"

#include <functional>
#include <string>

// 入力ミス in the code page.
inline const rtl::AnsiString inputMistake = "\x93\xfc\x97\xcd\x83\x7e\x83\x58";

// Tab order: Button1 "raise", Button2 "count", Edit1 "display"; made in the order Edit1,
// Button1, Button2.
class TTestForm : public TForm {
public:
    TEdit *Edit1 = nullptr;
    TButton *Button1 = nullptr;
    TButton *Button2 = nullptr;
    int raised = 0;
    int counted = 0;
    TObject *lastSender = nullptr;

    // What RaiseClick throws, after it has changed the edit box.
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

    explicit TTestForm(TComponent *Owner, const std::string &layout = "TTESTFORM")
        : TForm(Owner)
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
