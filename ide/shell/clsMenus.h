// The menu and toolbar service of add-ins (the dispatch interface clsMenus
// of the type library Velkast, handed out by the document manager's
// GetMenuHandler): items at the top of the Project menu and at the bottom of
// the Tools menu, each owned by the add-in that added it and asked whether it
// is enabled when its menu drops down, and buttons at the end of the main
// toolbar. One object serves the whole run.
#pragma once

#include "AddinMenuList.h"

#include "VelkastTwins.h"

#include "Collection.h"
#include "DualObject.h"

#include <string>

namespace velkast::forms {
class Menu;
class MenuArray;
}

namespace velkast::shell {

class frmMain;

// Where add-in items appear: nowhere (only listed), the Project menu, the
// Tools menu.
enum AddinMenuType : short { mtListed = 1, mtProject = 2, mtTools = 3 };

class clsMenus final : public com::DualObject<IclsMenusTwin> {
public:
    clsMenus();

    AddinMenuList ProjectItems;  // type 2
    AddinMenuList OtherItems;    // type 1
    AddinMenuList ToolsItems;    // type 3
    forms::Collection<std::wstring, std::wstring> HelpTexts;  // by caption, the first text kept

    void AddMenu(const std::wstring& MenuName, short MenuType, long AddInID);
    void DeleteMenu(const std::wstring& MenuName, short MenuType);
    // Asks each item's owner (event 130) whether the item is enabled, as the
    // item's menu drops down.
    void EnableMenu(short MenuType);
    // Passes a chosen item to its owner (event 131).
    void DispatchMenuEvent(short MenuType, const std::wstring& caption);
    void SetMenuHelpText(const std::wstring& MenuItemCaption, const std::wstring& MenuItemHelpText);
    void SetAddMenuInfo(const std::wstring& MenuName, short MenuType, long AddInID, const std::wstring& StatusBarText,
                        IDispatch* iPict);
    // False when an add-in button already carries the name.
    bool AddToolbarButton(const std::wstring& ButtonName, IDispatch* ButtonPict, const std::wstring& ButtonText);
    void RemoveToolbarButton(const std::wstring& ButtonName);

    // clsMenus, as add-ins call it.
    STDMETHODIMP RemoveToolbarButton(BSTR ButtonName) override;
    STDMETHODIMP AddToolbarButton(BSTR ButtonName, IDispatch* ButtonPict, BSTR ButtonText,
                                  VARIANT_BOOL* result) override;
    STDMETHODIMP AddMenu(BSTR MenuName, short MenuType, long AddInID) override;
    STDMETHODIMP DeleteMenu(BSTR MenuName, short MenuType, long AddInID) override;
    STDMETHODIMP SetMenuHelpText(BSTR MenuItemCaption, BSTR MenuItemHelpText) override;
    STDMETHODIMP SetAddMenuInfo(BSTR MenuName, short MenuType, long AddInID, BSTR StatusBarText,
                                IDispatch* iPict) override;

protected:
    const wchar_t* SourceName() const override { return L"Velkast.clsMenus"; }

private:
    // The list of a type, null for any other type.
    AddinMenuList* ListOf(short MenuType);
    // The main window's control array and separator of a type, null for
    // type 1 (no control) and while the main window is not loaded.
    forms::MenuArray* ItemsOf(short MenuType) const;
    forms::Menu* SeparatorOf(short MenuType) const;
    // Runs a member for an add-in: a run-time error becomes its exception.
    template <class Action>
    HRESULT Guarded(Action action);
};

// The IDE's one menu service, made on first use.
clsMenus& Menus();

}
