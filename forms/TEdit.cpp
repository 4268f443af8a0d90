#include "TEdit.h"

#include "toolkit/application_toolkit.h"

namespace {

forms::EditPeer &peerOf(const TEdit &edit)
{
    return static_cast<forms::EditPeer &>(edit.Peer());
}

} // namespace

TEdit::TEdit(TForm *Parent)
    : TControl(Parent)
{
    SetPeer(forms::toolkit().makeEditPeer(*this, Parent));
}

rtl::AnsiString TEdit::Text() const
{
    return peerOf(*this).text();
}

void TEdit::SetText(const rtl::AnsiString &text)
{
    if (Text() != text)
        peerOf(*this).setText(text);
}

void TEdit::SetMaxLength(int length)
{
    peerOf(*this).setMaxLength(length);
}
