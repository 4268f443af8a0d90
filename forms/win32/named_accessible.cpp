/*
 * Wraps the system's standard accessible object for a control so that only the control's own name
 * changes. The wrapper starts with one reference and holds the one reference to the system object
 * it was given. namedAccessibleObject makes the wrapper, hands it to lresultFromObject, and then
 * drops its own reference, leaving the answer as the only holder.
 */
#include "named_accessible.h"

#include "accessibility_library.h"

namespace forms::win32 {
namespace {

bool isSelf(const VARIANT &child)
{
    // Only a VT_I4 CHILDID_SELF counts as the control itself; any other child id is passed on to
    // the system object.
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// Every call goes to the system's object but the control's own name.
class NamedAccessible final : public IAccessible {
public:
    NamedAccessible(IAccessible *system, const std::wstring &name,
                    BSTR(WINAPI *sysAllocString)(const OLECHAR *))
        : system_(system)
        , name_(name)
        , sysAllocString_(sysAllocString)
    {
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void **object) override
    {
        if (!object)
            return E_POINTER;
        // IAccessible derives from IDispatch, which derives from IUnknown, so one pointer answers
        // all three. Each success adds a reference, as COM requires.
        if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IDispatch)) ||
            IsEqualIID(id, __uuidof(IAccessible))) {
            *object = static_cast<IAccessible *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = InterlockedDecrement(&references_);
        // The last release frees the system object's reference along with this wrapper.
        if (left == 0) {
            system_->Release();
            delete this;
        }
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override
    {
        return system_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo **info) override
    {
        return system_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR *names, UINT count, LCID locale,
                                            DISPID *ids) override
    {
        return system_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS *parameters, VARIANT *result, EXCEPINFO *exception,
                                     UINT *argumentError) override
    {
        return system_->Invoke(member, id, locale, flags, parameters, result, exception,
                               argumentError);
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override
    {
        // Child elements keep the names the system gives them.
        if (!isSelf(child))
            return system_->get_accName(child, name);
        if (!name)
            return E_POINTER;
        *name = sysAllocString_(name_.c_str());
        // The caller frees the BSTR. A null allocation is reported as E_OUTOFMEMORY.
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override
    {
        return system_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG *count) override
    {
        return system_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override
    {
        return system_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override
    {
        return system_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override
    {
        return system_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override
    {
        return system_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override
    {
        return system_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override
    {
        return system_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, LONG *topic) override
    {
        return system_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override
    {
        return system_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *child) override
    {
        return system_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *children) override
    {
        return system_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override
    {
        return system_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override
    {
        return system_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG *left, LONG *top, LONG *width, LONG *height,
                                          VARIANT child) override
    {
        return system_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT *end) override
    {
        return system_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT *child) override
    {
        return system_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return system_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return system_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return system_->put_accValue(child, value);
    }

private:
    // The destructor is private, so the object can only be deleted through Release.
    ~NamedAccessible() = default;

    IAccessible *system_;
    std::wstring name_;
    BSTR(WINAPI *sysAllocString_)(const OLECHAR *);
    // The count starts at one, for the reference namedAccessibleObject holds until it calls
    // Release.
    LONG references_ = 1;
};

} // namespace

LRESULT namedAccessibleObject(HWND control, WPARAM flags, const std::wstring &name,
                              const AccessibilityLibrary &library)
{
    void *system = nullptr;
    // If creation fails, nothing is allocated and nothing needs releasing.
    if (FAILED(library.createStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                                 &system)))
        return 0;
    // The wrapper takes over the reference that came with system.
    auto *named =
        new NamedAccessible(static_cast<IAccessible *>(system), name, library.sysAllocString);
    const LRESULT answer = library.lresultFromObject(__uuidof(IAccessible), flags, named);
    named->Release(); // the answer holds its own reference
    return answer;
}

} // namespace forms::win32
