#include "accessible_names.h"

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

bool AccessibleNames::set(HWND control, const std::wstring &name)
{
    if (!services_ || name.empty())
        return false;
    return SUCCEEDED(services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT),
                                               CHILDID_SELF, PROPID_ACC_NAME, name.c_str()));
}

void AccessibleNames::clear(HWND control)
{
    if (!services_)
        return;
    MSAAPROPID name = PROPID_ACC_NAME;
    services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name, 1);
}

} // namespace forms::win32
