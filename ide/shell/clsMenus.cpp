// The menu and toolbar service of add-ins.
#include "clsMenus.h"

#include "AddInEvents.h"
#include "MainMenuHelpers.h"
#include "ToolbarImages.h"
#include "clsAddIns.h"
#include "frmMain.h"

#include "Velkast.h"

#include "Bstr.h"
#include "Procedure.h"
#include "RuntimeError.h"

#include <olectl.h>

namespace velkast::shell {

namespace {

// The toolbar's own buttons end at "usrSep"; add-in buttons are looked for
// from the one before it on.
constexpr long kFirstAddInButton = 14;
// Both events carry the item's caption as their argument. The answer to 130 is read as a Boolean
// in EnableMenu; the answer to 131 is not looked at.
constexpr long kEnableItem = 130, kItemChosen = 131;

// The cast gives null both when there is no MDI form and when it is of another class. The Loaded
// test keeps callers from touching controls of a window that is not up, so each of them must cope
// with null.
frmMain* MainWindow()
{
    auto* main = dynamic_cast<frmMain*>(forms::MDIForm::Instance());
    return main && main->Loaded() ? main : nullptr;
}

// The add-in button with the name, or 0.
long AddInButton(frmMain& main, const std::wstring& ButtonName)
{
    // Positions count from 1, so 0 is free to mean "not found". Buttons before position 14 are not
    // compared, even if one has the same tag.
    for (long position = kFirstAddInButton; position <= main.tbToolBar.ButtonCount(); ++position) {
        if (main.tbToolBar.Buttons(position).Tag == ButtonName)
            return position;
    }
    return 0;
}

// Null comes back both for no object and for an object that is not a picture; a caller that must
// tell the two apart tests its own argument as well.
com::ComPtr<IPictureDisp> PictureOf(IDispatch* object)
{
    com::ComPtr<IPictureDisp> picture;
    if (object)
        object->QueryInterface(IID_IPictureDisp, picture.ReceiveVoid());
    return picture;
}

}

clsMenus& Menus()
{
    // Made on first use and kept for the whole run; add-ins hold references.
    static clsMenus* menus = [] {
        // The reference taken here is not given back, so add-ins releasing theirs cannot bring the
        // count to zero and destroy the object.
        auto* made = new clsMenus();
        made->AddRef();
        return made;
    }();
    return *menus;
}

clsMenus::clsMenus() : DualObject(DIID_clsMenus) {}

AddinMenuList* clsMenus::ListOf(short MenuType)
{
    // Add-ins pass the type as a plain number, so any value can arrive; the null for an unknown
    // one is what makes the callers do nothing.
    switch (MenuType) {
    case mtListed:
        return &OtherItems;
    case mtProject:
        return &ProjectItems;
    case mtTools:
        return &ToolsItems;
    default:
        return nullptr;
    }
}

forms::MenuArray* clsMenus::ItemsOf(short MenuType) const
{
    frmMain* main = MainWindow();
    if (!main)
        return nullptr;
    // Type 1 has a list but no control array, so a null here does not mean that the type is
    // invalid.
    return MenuType == mtProject ? &main->mnuUserProject : MenuType == mtTools ? &main->mnuTools : nullptr;
}

forms::Menu* clsMenus::SeparatorOf(short MenuType) const
{
    frmMain* main = MainWindow();
    if (!main)
        return nullptr;
    return MenuType == mtProject ? &main->mnuUserProjectSep : MenuType == mtTools ? &main->mnuToolsSep : nullptr;
}

void clsMenus::AddMenu(const std::wstring& MenuName, short MenuType, long AddInID)
{
    AddinMenuList* list = ListOf(MenuType);
    if (!list)
        return;
    // The list comes first because it hands out the index that the new menu control gets. Without
    // an index no control is made and the menus stay as they are.
    const std::optional<int> index = list->Add(MenuName, AddInID);
    if (!index)
        return;
    errors::Procedure proc(L"clsMenus", L"AddMenu", MenuName, errors::OnError::Skip);
    forms::MenuArray* items = ItemsOf(MenuType);
    forms::Menu* item = nullptr;
    // The later steps test item because this one can fail and leave it null. For type 1 it ends in
    // error 91, as there is no control array, and the entry is then only listed.
    proc.Step(1, [&] {
        if (!items)
            throw errors::RuntimeError(91, "Object variable or With block variable not set");
        item = &items->Load(*index);
        // A non-null array came from a loaded main window, so main is not null here. The handlers
        // capture the pointer and the index by value because they run long after this call has
        // returned.
        frmMain* main = MainWindow();
        const int element = *index;
        if (MenuType == mtProject)
            item->Click = [main, element] { main->mnuUserProject_Click(element); };
        else
            item->Click = [main, element] { main->mnuTools_Click(element); };
    });
    proc.Step(2, [&] {
        // A name that starts with "-" becomes a separator line: "-Build" is shown as "-", while
        // the list was given the full name, under which DeleteMenu looks for it.
        if (item)
            item->SetCaption(MenuName.starts_with(L"-") ? std::wstring(L"-") : MenuName);
    });
    proc.Step(3, [&] {
        if (item)
            item->SetVisible(true);
    });
    // The item starts disabled and is enabled only when EnableMenu gets a True answer from its
    // owner.
    proc.Step(4, [&] {
        if (item)
            EnableMainMenu(*item, false);
    });
    proc.Step(5, [&] {
        if (forms::Menu* separator = SeparatorOf(MenuType))
            separator->SetVisible(true);
    });
    UpdateMainFormMenus();
}

void clsMenus::DeleteMenu(const std::wstring& MenuName, short MenuType)
{
    AddinMenuList* list = ListOf(MenuType);
    // The entry leaves the list before the control goes, so the count tested in step 2 no longer
    // includes it. The index returned is the control's element, not a position in the list.
    const std::optional<int> index = list ? list->Remove(MenuName) : std::nullopt;
    if (index) {
        errors::Procedure proc(L"clsMenus", L"DeleteMenu", MenuName, errors::OnError::Skip);
        forms::MenuArray* items = ItemsOf(MenuType);
        proc.Step(1, [&] {
            if (items && items->Exists(*index)) {
                // The reference to the item must be dropped while the element still exists, so
                // this comes before Unload.
                MainWindow()->GraphMenus().ForgetItem((*items)(*index));
                items->Unload(*index);
            }
        });
        proc.Step(2, [&] {
            forms::Menu* separator = SeparatorOf(MenuType);
            if (separator && list->count() == 0)
                separator->SetVisible(false);
        });
    }
    // This runs even when no item was found, unlike in AddMenu, which returns early if the list
    // takes nothing.
    UpdateMainFormMenus();
}

void clsMenus::EnableMenu(short MenuType)
{
    AddinMenuList* list = ListOf(MenuType);
    forms::MenuArray* items = ItemsOf(MenuType);
    if (!list || !items)
        return;
    // The owner is looked up only when the id differs from that of the item before: items with the
    // ids 5, 5, 7 need two lookups, not three.
    long ownerId = -1;
    com::ComPtr<IDispatch> owner;
    // An owner's handler may add or delete items during the loop, so the count is read again on
    // each pass and the item is copied before the event is sent.
    for (int position = 1; position <= list->count(); ++position) {
        const AddinMenuItem item = list->Item(position);
        if (item.AddInID != ownerId) {
            ownerId = item.AddInID;
            owner = com::ComPtr<IDispatch>(AddIns().GetAddinById(ownerId));
        }
        // An item whose owner is not found, or which has no control, keeps the state it had.
        if (!owner || !items->Exists(item.Index))
            continue;
        // An answer that does not convert to a Boolean also leaves the state alone, whereas an
        // empty answer counts as False and disables the item.
        const AnswerTruth enabled =
            AnswerToBoolean(DispatchAddInEvent_ToAddin(owner.Get(), kEnableItem, com::Variant(item.Caption)));
        // The handler may have changed the menus; the element is looked up again.
        if (enabled != AnswerTruth::NoBoolean && items->Exists(item.Index))
            EnableMainMenu((*items)(item.Index), enabled == AnswerTruth::True);
    }
}

void clsMenus::DispatchMenuEvent(short MenuType, const std::wstring& caption)
{
    AddinMenuList* list = ListOf(MenuType);
    // This is a position in the list, counted from 1, and not the control's index; -1 stands for
    // both an unknown type and an unknown caption.
    const int position = list ? list->FindMenu(caption) : -1;
    if (position == -1)
        return;
    // The pointer is held in a local until the event returns, so the handler may delete its own
    // menu item meanwhile.
    const com::ComPtr<IDispatch> owner(AddIns().GetAddinById(list->Item(position).AddInID));
    if (owner)
        DispatchAddInEvent_ToAddin(owner.Get(), kItemChosen, com::Variant(caption));
}

void clsMenus::SetMenuHelpText(const std::wstring& MenuItemCaption, const std::wstring& MenuItemHelpText)
{
    // Add takes the value first and the key second, so the caption is the key here.
    if (!HelpTexts.Exists(MenuItemCaption))
        HelpTexts.Add(MenuItemHelpText, MenuItemCaption);
}

void clsMenus::SetAddMenuInfo(const std::wstring& MenuName, short MenuType, long AddInID,
                              const std::wstring& StatusBarText, IDispatch* iPict)
{
    // The prefix tells equal names in the two menus apart: "Build" becomes "&Project-Build" or
    // "&Tools-Build". Type 1 has no prefix and nothing is stored for it.
    const wchar_t* prefix = MenuType == mtProject ? L"&Project-" : MenuType == mtTools ? L"&Tools-" : nullptr;
    frmMain* main = MainWindow();
    if (!prefix || !main)
        return;
    errors::Procedure proc(L"clsMenus", L"SetAddMenuInfo", MenuName);
    proc.Step(1, [&] {
        const com::ComPtr<IPictureDisp> picture = PictureOf(iPict);
        // No picture at all is allowed and passed on as null. An object that is not a picture
        // raises error 481 before anything is stored.
        if (iPict && !picture)
            throw errors::RuntimeError(481, "Invalid picture");
        main->GraphMenus().SetMenuInfo(AddInID, prefix + MenuName, StatusBarText, picture.Get());
    });
}

bool clsMenus::AddToolbarButton(const std::wstring& ButtonName, IDispatch* ButtonPict, const std::wstring& ButtonText)
{
    frmMain* main = MainWindow();
    if (!main || AddInButton(*main, ButtonName))
        return false;
    bool added = false;
    errors::Procedure proc(L"clsMenus", L"AddToolbarButton", ButtonName);
    proc.Step(1, [&] {
        const com::ComPtr<IPictureDisp> picture = PictureOf(ButtonPict);
        // A picture already in the image list is shared instead of added again; 0 means it is not
        // there yet. This sharing is why RemoveToolbarButton has to look at the other buttons
        // first.
        long image = main->imgMenu.IndexOfPicture(picture.Get());
        if (!image)
            image = main->imgMenu.Add(L"", picture.Get(), kMenuImageMask);
        forms::ToolbarButton& button = main->tbToolBar.AddButton({}, forms::tbrDefault, image);
        // The tag is the button's identity: AddInButton finds it by this text both for the
        // duplicate test and for removal.
        button.Tag = ButtonName;
        button.ToolTipText = ButtonText;
        // Set last, so a failure in any line above makes the method return false.
        added = true;
    });
    return added;
}

void clsMenus::RemoveToolbarButton(const std::wstring& ButtonName)
{
    frmMain* main = MainWindow();
    const long position = main ? AddInButton(*main, ButtonName) : 0;
    if (!position)
        return;
    errors::Procedure proc(L"clsMenus", L"RemoveToolbarButton", ButtonName, errors::OnError::Skip);
    // Read while the button still exists, since step 2 removes it.
    const long image = main->tbToolBar.Buttons(position).Image();
    proc.Step(1, [&] {
        // A picture another button shows too stays for that button.
        for (long other = 1; other <= main->tbToolBar.ButtonCount(); ++other) {
            // This return leaves only step 1; the button itself is still removed in step 2.
            if (other != position && main->tbToolBar.Buttons(other).Image() == image)
                return;
        }
        // Removing an image moves the later ones down by one. If image 5 goes, a button showing 7
        // must show 6, while one showing 3 stays. The built-in buttons are included, so the loop
        // starts at 1.
        main->imgMenu.Remove(image);
        // The buttons that show a later picture follow it to its new place.
        for (long other = 1; other <= main->tbToolBar.ButtonCount(); ++other) {
            forms::ToolbarButton& button = main->tbToolBar.Buttons(other);
            if (button.Image() > image)
                button.SetImage(button.Image() - 1);
        }
    });
    // The button goes last because step 1 skips it by its position, which must still be valid
    // there.
    proc.Step(2, [&] { main->tbToolBar.RemoveButton(position); });
}

// Turns C++ exceptions into a failure HRESULT with the error's text, as an exception must not
// cross a COM call. The COM members below do their work through it.
template <class Action>
HRESULT clsMenus::Guarded(Action action)
{
    try {
        action();
        return S_OK;
    } catch (const errors::RuntimeError& error) {
        return Fail(com::WideFromAnsi(error.Description()).c_str());
    } catch (const std::exception& error) {
        return Fail(com::WideFromAnsi(error.what()).c_str());
    }
}

STDMETHODIMP clsMenus::RemoveToolbarButton(BSTR ButtonName)
{
    // The converted std::wstring selects the internal overload; passing the BSTR on would call
    // this member again.
    return Guarded([&] { RemoveToolbarButton(com::WideFromBstr(ButtonName)); });
}

STDMETHODIMP clsMenus::AddToolbarButton(BSTR ButtonName, IDispatch* ButtonPict, BSTR ButtonText, VARIANT_BOOL* result)
{
    // Tested outside Guarded because there is nowhere to put an answer. The result is then preset
    // to false, so it is defined even when the call fails.
    if (!result)
        return E_POINTER;
    *result = VARIANT_FALSE;
    return Guarded([&] {
        *result = com::AsVariantBool(
            AddToolbarButton(com::WideFromBstr(ButtonName), ButtonPict, com::WideFromBstr(ButtonText)));
    });
}

STDMETHODIMP clsMenus::AddMenu(BSTR MenuName, short MenuType, long AddInID)
{
    return Guarded([&] { AddMenu(com::WideFromBstr(MenuName), MenuType, AddInID); });
}

// The add-in id is left unnamed because it plays no part: the item is found by name and type.
STDMETHODIMP clsMenus::DeleteMenu(BSTR MenuName, short MenuType, long)
{
    return Guarded([&] { DeleteMenu(com::WideFromBstr(MenuName), MenuType); });
}

STDMETHODIMP clsMenus::SetMenuHelpText(BSTR MenuItemCaption, BSTR MenuItemHelpText)
{
    return Guarded([&] { SetMenuHelpText(com::WideFromBstr(MenuItemCaption), com::WideFromBstr(MenuItemHelpText)); });
}

STDMETHODIMP clsMenus::SetAddMenuInfo(BSTR MenuName, short MenuType, long AddInID, BSTR StatusBarText,
                                      IDispatch* iPict)
{
    return Guarded([&] {
        SetAddMenuInfo(com::WideFromBstr(MenuName), MenuType, AddInID, com::WideFromBstr(StatusBarText), iPict);
    });
}

}
