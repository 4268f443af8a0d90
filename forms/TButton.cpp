#include "TButton.h"

#include "toolkit/application_toolkit.h"

TButton::TButton(TForm *Parent)
    : TControl(Parent)
{
    SetPeer(forms::toolkit().makeButtonPeer(*this, Parent));
}

void TButton::Click()
{
    static_cast<forms::ButtonPeer &>(Peer()).click();
}
