// The form: building it from its stored layout, and what closing it does, over its peer.
#include "TForm.h"

#include "TApplication.h"
#include "TButton.h"
#include "TEdit.h"
#include "layout_scaling.h"
#include "toolkit/application_toolkit.h"
#include "toolkit/form_fit.h"

#include <algorithm>
#include <utility>

namespace {

forms::FormPeer &peerOf(const TForm &form)
{
    return static_cast<forms::FormPeer &>(form.Peer());
}

} // namespace

TForm::TForm(TComponent *Owner)
    : TControl(nullptr)
{
    SetPeer(forms::toolkit().makeFormPeer(*this, Owner));
}

TForm::~TForm()
{
    // The controls' windows go before the form's, the last created first.
    while (!controls_.empty())
        controls_.pop_back();
}

void TForm::Close()
{
    if (Application && Application->MainForm() == this)
        Application->Terminate();
    else
        peerOf(*this).hide();
}

void TForm::Show()
{
    peerOf(*this).show();
}

forms::FormLayout TForm::FittedLayout() const
{
    const forms::FormPeer &peer = peerOf(*this);
    const forms::FormLayout &stored = storedLayout_;
    forms::FormLayout layout = stored;
    forms::fitLayout(
        layout, peer.screenPixelsPerInch(),
        [&](int fontHeight) {
            forms::FontLayout scaled = stored.font;
            scaled.height = fontHeight;
            return peer.textHeightOf(scaled);
        },
        [&] { return peer.roomAt(stored.bounds.left, stored.bounds.top, stored.pixelsPerInch); });
    return layout;
}

void forms::refitForm(TForm &form)
{
    if (form.storedLayout_.textHeight <= 0) // no layout read: nothing to fit
        return;
    forms::FormLayout layout = form.FittedLayout();
    forms::FormLayout &fitted = form.fittedLayout_;
    if (layout.font.height != fitted.font.height) {
        peerOf(form).applyWindowLayout(layout);
        for (size_t i = 0; i < form.controls_.size() && i < layout.controls.size(); ++i)
            form.controls_[i]->SetBounds(layout.controls[i].bounds);
    } else if (layout.bounds != fitted.bounds) {
        form.SetBounds(layout.bounds);
    }
    fitted = std::move(layout);
}

void TForm::ReadLayout(const std::string &resourceName, const FormBindings &bindings)
{
    BuildFrom(forms::readFormLayout(forms::toolkit().storedLayout(resourceName), resourceName),
              resourceName, bindings);
}

void TForm::ReadLayout(const std::string &resourceName, const forms::StoredValue &stored,
                       const FormBindings &bindings)
{
    BuildFrom(forms::readFormLayout(stored, resourceName), resourceName, bindings);
}

void TForm::BuildFrom(forms::FormLayout read, const std::string &resourceName,
                      const FormBindings &bindings)
{
    forms::FormPeer &peer = peerOf(*this);
    storedLayout_ = std::move(read);
    fittedLayout_ = FittedLayout();
    const forms::FormLayout &layout = fittedLayout_;
    peer.applyWindowLayout(layout);

    std::vector<std::pair<int, TControl *>> tabOrder;
    for (const forms::ControlLayout &stored : layout.controls) {
        std::unique_ptr<TControl> control;
        switch (stored.controlClass) {
        case forms::ControlClass::Edit:
            control = std::make_unique<TEdit>(this);
            break;
        case forms::ControlClass::Button:
            control = std::make_unique<TButton>(this);
            break;
        }
        control->SetName(stored.name);
        control->SetCaption(stored.caption);
        control->SetBounds(stored.bounds);
        control->SetAccessibleName(stored.accessibleName);
        if (!stored.onClick.empty()) {
            FormBindings::Handler handler = bindings.findHandler(stored.onClick);
            if (!handler)
                forms::failRead(resourceName, "no handler " + stored.onClick);
            // Only a button has a click event: the layout reader sees to that.
            static_cast<TButton &>(*control).SetOnClick(std::move(handler));
        }
        if (!bindings.bindField(stored.name, control.get()))
            forms::failRead(resourceName,
                            "no field " + stored.name + " of class " + stored.className);
        tabOrder.emplace_back(stored.tabOrder, control.get());
        controls_.push_back(std::move(control));
    }

    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<TControl *> inTabOrder;
    for (const auto &entry : tabOrder)
        inTabOrder.push_back(entry.second);
    peer.applyTabOrder(inTabOrder);
}
