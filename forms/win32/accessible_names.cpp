#include "accessible_names.h"

#include "named_accessible.h"

namespace forms::win32 {
namespace {

AccessibleNames *currentNames = nullptr;

} // namespace

void setAccessibleNames(AccessibleNames *names)
{
    currentNames = names;
}

AccessibleNames *accessibleNames()
{
    return currentNames;
}

AccessibleNames::AccessibleNames()
{
    comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    void *services = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IAccPropServices, &services)))
        services_ = static_cast<IAccPropServices *>(services);
}

AccessibleNames::~AccessibleNames()
{
    if (services_)
        services_->Release();
    if (comStarted_)
        CoUninitialize();
}

void AccessibleNames::set(HWND control, const std::wstring &name)
{
    if (name.empty())
        return;
    if (services_ &&
        SUCCEEDED(services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                            PROPID_ACC_NAME, name.c_str())))
        return;
    ownNames_[control] = name;
}

LRESULT AccessibleNames::namedObject(HWND control, WPARAM flags, LPARAM objectId) const
{
    if (static_cast<LONG>(objectId) != static_cast<LONG>(OBJID_CLIENT))
        return 0;
    const auto found = ownNames_.find(control);
    return found == ownNames_.end() ? 0 : namedAccessibleObject(control, flags, found->second);
}

void AccessibleNames::clear(HWND control)
{
    ownNames_.erase(control);
    if (!services_)
        return;
    MSAAPROPID name = PROPID_ACC_NAME;
    services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name, 1);
}

} // namespace forms::win32
