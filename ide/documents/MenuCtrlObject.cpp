// The designed menu bar's dispatch members.
#include "MenuCtrlObject.h"

#include "MenuCtrl.h"
#include "Velkast.h"

#include "Bstr.h"
#include "RuntimeError.h"

namespace velkast::documents {

// Exposes the bar to COM callers as a thin layer: each member converts its strings and runs a
// small action through WithBar, which alone decides whether the bar can still be reached and turns
// run-time errors into failures. The bar is held by plain pointer, so it must call Disconnect
// before it ends.
MenuCtrlObject::MenuCtrlObject(MenuCtrl& bar) : DualObject(DIID_MenuCtrl), bar_(&bar) {}

template <class Action>
HRESULT MenuCtrlObject::WithBar(Action action)
{
    if (!bar_ || !bar_->hWnd())
        return RPC_E_DISCONNECTED;
    try {
        action(*bar_);
        return S_OK;
    } catch (const errors::RuntimeError& error) {
        return Fail(com::WideFromAnsi(error.Description()).c_str());
    }
}

STDMETHODIMP MenuCtrlObject::AddItem(long ParentID, BSTR MenuText, long MenuID, short MenuFlags)
{
    return WithBar([&](MenuCtrl& bar) { bar.AddItem(ParentID, com::WideFromBstr(MenuText), MenuID, MenuFlags); });
}

STDMETHODIMP MenuCtrlObject::RemoveMenu()
{
    return WithBar([](MenuCtrl& bar) { bar.RemoveMenu(); });
}

STDMETHODIMP MenuCtrlObject::Draw()
{
    return WithBar([](MenuCtrl& bar) { bar.Draw(); });
}

STDMETHODIMP MenuCtrlObject::get_MenuCount(long* result)
{
    // Tested before WithBar, because the action writes through the pointer unchecked.
    if (!result)
        return E_POINTER;
    return WithBar([&](MenuCtrl& bar) { *result = bar.MenuCount(); });
}

STDMETHODIMP MenuCtrlObject::get_MenuHeight(long* result)
{
    if (!result)
        return E_POINTER;
    return WithBar([&](MenuCtrl& bar) { *result = bar.MenuHeight(); });
}

STDMETHODIMP MenuCtrlObject::get_menuID(BSTR* result)
{
    if (!result)
        return E_POINTER;
    // Detach hands the string to the caller, who must free it, as COM asks for out parameters.
    return WithBar([&](MenuCtrl& bar) { *result = com::Bstr(bar.menuID).Detach(); });
}

STDMETHODIMP MenuCtrlObject::put_menuID(BSTR rhs)
{
    return WithBar([&](MenuCtrl& bar) { bar.menuID = com::WideFromBstr(rhs); });
}

}
