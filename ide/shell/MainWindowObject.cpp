// The main window's automation object.
#include "MainWindowObject.h"

#include "LateBoundObject.h"
#include "MDIForm.h"

#include <cwchar>

namespace velkast::shell {

namespace {

// Answers late-bound callers with a single read-only property: GetIDsOfNames turns its name, in
// any letter case, into kHwnd, and Invoke accepts that id alone. The handle is looked up from the
// current MDI form at each call, so the object holds no window pointer that could outlive the
// window.
class MainWindowObject final : public com::LateBoundObject {
public:
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        if (count != 1 || _wcsicmp(names[0], L"hWnd") != 0) {
            ids[0] = DISPID_UNKNOWN;
            return DISP_E_UNKNOWNNAME;
        }
        ids[0] = kHwnd;
        return S_OK;
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                        UINT*) override
    {
        if (id != kHwnd)
            return DISP_E_MEMBERNOTFOUND;
        if (!(flags & DISPATCH_PROPERTYGET) || (parameters && parameters->cArgs != 0))
            return DISP_E_BADPARAMCOUNT;
        if (result) {
            const forms::MDIForm* main = forms::MDIForm::Instance();
            V_VT(result) = VT_I4;
            // Windows handles carry 32 significant bits even in a 64-bit process, so a LONG holds
            // the whole value.
            V_I4(result) = main && main->Loaded() ? static_cast<LONG>(reinterpret_cast<LONG_PTR>(main->hWnd())) : 0;
        }
        return S_OK;
    }

private:
    static constexpr DISPID kHwnd = 1;
};

}

com::ComPtr<IDispatch> MakeMainWindowObject()
{
    return com::ComPtr<IDispatch>(new MainWindowObject());
}

}
