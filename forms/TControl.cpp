#include "TControl.h"

#include "toolkit/control_peer.h"

TControl::TControl(TForm *Parent)
    : parent_(Parent)
{
}

// The peer goes with the control, and its window with it.
TControl::~TControl() = default;

void TControl::SetPeer(std::unique_ptr<forms::ControlPeer> peer)
{
    peer_ = std::move(peer);
}

void *TControl::Handle() const
{
    return peer_->window();
}

void TControl::SetName(const std::string &name)
{
    peer_->setName(name);
}

void TControl::SetCaption(const std::string &caption)
{
    peer_->setCaption(caption);
}

void TControl::SetAccessibleName(const std::string &name)
{
    peer_->setAccessibleName(name);
}

void TControl::SetBounds(const forms::Rect &bounds)
{
    peer_->setBounds(bounds);
}
