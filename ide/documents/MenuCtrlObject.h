// The designed menu bar as the builder add-in reaches it by name: the
// dispatch interface MenuCtrl of the type library Velkast over the bar. Once
// the bar's window is gone every member answers RPC_E_DISCONNECTED.
#pragma once

#include "VelkastTwins.h"

#include "DualObject.h"

namespace velkast::documents {

class MenuCtrl;

class MenuCtrlObject final : public com::DualObject<IMenuCtrlTwin> {
public:
    explicit MenuCtrlObject(MenuCtrl& bar);

    // The bar's window goes.
    void Disconnect() { bar_ = nullptr; }

    STDMETHODIMP AddItem(long ParentID, BSTR MenuText, long MenuID, short MenuFlags) override;
    STDMETHODIMP RemoveMenu() override;
    STDMETHODIMP Draw() override;
    STDMETHODIMP get_MenuCount(long* result) override;
    STDMETHODIMP get_MenuHeight(long* result) override;
    STDMETHODIMP get_menuID(BSTR* result) override;
    STDMETHODIMP put_menuID(BSTR rhs) override;

protected:
    const wchar_t* SourceName() const override { return L"Velkast.MenuCtrl"; }

private:
    // Runs action on the bar; a run-time error becomes the caller's exception.
    template <class Action>
    HRESULT WithBar(Action action);

    MenuCtrl* bar_;
};

}
