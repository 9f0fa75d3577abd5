/*
 * Answers the IDE's add-in events. Connecting stores the document manager and the project and adds
 * the menu entry, a click on that entry runs the wizard modally over both, and disconnecting
 * removes the entry, unloads the forms and lets both objects go. The helpers throw when a call
 * fails, and OnEvent turns that into a null answer.
 */
#include "Wizard.h"

#include "frmTabulo.h"

#include "Bstr.h"
#include "DispatchDriver.h"
#include "Variant.h"

#include "Form.h"

#include <stdexcept>

namespace tabulo {

namespace com = velkast::com;

namespace {

enum AddInEvent : long { evEnableMenu = 130, evClickMenu = 131, evConnect = 250, evDisconnect = 251 };

// Follows one reference to an inner variant, the form in which some callers pass arguments.
const VARIANT& Through(const VARIANT& value)
{
    return V_VT(&value) == (VT_BYREF | VT_VARIANT) ? *V_VARIANTREF(&value) : value;
}

// The pointer is borrowed from the variant and no reference is added, so the variant must outlive
// its use. Anything but an object gives null.
IDispatch* ObjectIn(const VARIANT& value)
{
    const VARIANT& object = Through(value);
    if (V_VT(&object) == VT_DISPATCH)
        return V_DISPATCH(&object);
    if (V_VT(&object) == (VT_BYREF | VT_DISPATCH))
        return *V_DISPATCHREF(&object);
    return nullptr;
}

// A value that cannot become text gives an empty string.
std::wstring TextIn(const VARIANT& value)
{
    VARIANT text;
    VariantInit(&text);
    std::wstring result;
    if (SUCCEEDED(VariantChangeType(&text, const_cast<VARIANT*>(&Through(value)), 0, VT_BSTR)) && V_BSTR(&text))
        result = V_BSTR(&text);
    VariantClear(&text);
    return result;
}

void Succeeded(HRESULT result)
{
    if (FAILED(result))
        throw std::runtime_error("call into the IDE failed");
}

HWND MainWindowOf(IDispatch* documents)
{
    com::Variant handle;
    Succeeded(com::DispatchDriver(documents).Call(L"GetMainWindow", {}, &handle));
    VARIANT number;
    VariantInit(&number);
    // VT_I8 is wide enough for a 64-bit window handle, and a number needs no VariantClear.
    Succeeded(VariantChangeType(&number, const_cast<VARIANT*>(&handle.Get()), 0, VT_I8));
    return reinterpret_cast<HWND>(static_cast<INT_PTR>(V_I8(&number)));
}

} // namespace

// A standard exception must not cross the COM boundary, so a failure shows only as VT_NULL in the
// answer while the result stays S_OK. Connecting, disconnecting, a menu click and unknown events
// leave the answer empty.
STDMETHODIMP Wizard::OnEvent(long EventID, VARIANT p1, VARIANT p2, VARIANT, VARIANT* answer)
{
    if (!answer)
        return E_POINTER;
    VariantInit(answer);
    try {
        switch (EventID) {
        case evConnect:
            Connect(p1, p2);
            break;
        case evDisconnect:
            Disconnect();
            break;
        case evEnableMenu:
            V_VT(answer) = VT_BOOL;
            V_BOOL(answer) = TextIn(p1) == kMenuCaption ? VARIANT_TRUE : VARIANT_FALSE;
            break;
        case evClickMenu:
            if (TextIn(p1) == kMenuCaption)
                RunWizard();
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        VariantClear(answer);
        V_VT(answer) = VT_NULL;
    }
    return S_OK;
}

// The caller owns the string and frees it.
STDMETHODIMP Wizard::GetLongName(BSTR* name)
{
    if (!name)
        return E_POINTER;
    *name = SysAllocString(L"Velkast Database Wizard");
    return S_OK;
}

STDMETHODIMP Wizard::GetID(long* id)
{
    if (!id)
        return E_POINTER;
    *id = kAddInId;
    return S_OK;
}

// The member is AddMenu or DeleteMenu; both get the same caption, number and id. The handler is
// borrowed from menus, which therefore lives until the end of the call.
void Wizard::ChangeMenu(const wchar_t* member)
{
    com::Variant menus;
    Succeeded(com::DispatchDriver(documents_.Get()).Call(L"GetMenuHandler", {}, &menus));
    IDispatch* handler = ObjectIn(menus.Get());
    if (!handler)
        throw std::runtime_error("the IDE has no menu handler");
    Succeeded(com::DispatchDriver(handler).Call(member, {com::Variant(kMenuCaption), com::Variant(3L),
                                                         com::Variant(kAddInId)}));
}

void Wizard::Connect(const VARIANT& documents, const VARIANT& project)
{
    documents_ = com::ComPtr<IDispatch>(ObjectIn(documents));
    project_ = com::ComPtr<IDispatch>(ObjectIn(project));
    if (!documents_)
        throw std::runtime_error("no document manager");
    ChangeMenu(L"AddMenu");
}

void Wizard::Disconnect()
{
    // Without a document manager there is no menu handler to ask, so only the forms are unloaded.
    const bool connected = static_cast<bool>(documents_);
    if (connected)
        ChangeMenu(L"DeleteMenu");
    for (velkast::forms::Form* form : velkast::forms::Forms())
        form->Unload();
    documents_ = {};
    project_ = {};
}

void Wizard::RunWizard()
{
    frmTabulo wizard;
    wizard.InitDialog(documents_.Get(), project_.Get());
    // The main window is disabled while the wizard's own loop runs, so the user cannot work in the
    // IDE behind it.
    const HWND main = documents_ ? MainWindowOf(documents_.Get()) : nullptr;
    if (main)
        EnableWindow(main, FALSE);
    wizard.DoModalLoop();
    if (main) {
        // Enabled first, because a disabled window cannot take the focus.
        EnableWindow(main, TRUE);
        SetForegroundWindow(main);
        SetFocus(main);
    }
}

} // namespace tabulo
