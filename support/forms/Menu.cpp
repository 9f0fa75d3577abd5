// Named menu items, run-time arrays of them, and the menu bar that holds them.
#include "Menu.h"

#include "Form.h"
#include "RuntimeError.h"
#include "Shortcut.h"

#include <algorithm>
#include <utility>

namespace velkast::forms {

// Keeps a tree of named menu items and copies it into Win32 menus. Build links the items of a
// table to their parents, and every later change to an item goes through Changed to Rebuild, which
// refills just the menu that holds it. The bar points to items without owning them: an item that
// goes away removes itself through Forget, and Destroy cuts the items' links to the bar, so either
// side may go first. A MenuArray owns its elements and adds them to the bar through Insert.
Menu::~Menu()
{
    if (bar_)
        bar_->Forget(*this);
}

void Menu::SetCaption(const std::wstring& caption)
{
    caption_ = caption;
    Changed();
}

void Menu::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Changed();
}

void Menu::SetVisible(bool visible)
{
    visible_ = visible;
    Changed();
}

void Menu::SetChecked(bool checked)
{
    checked_ = checked;
    Changed();
}

void Menu::SetPicture(HBITMAP picture)
{
    picture_ = picture;
    Changed();
}

void Menu::SetOwnerDrawn(bool ownerDrawn)
{
    ownerDrawn_ = ownerDrawn;
    Changed();
}

std::wstring Menu::ShortcutText() const
{
    if (!shortcut_.empty())
        return shortcut_;
    const size_t tab = caption_.find(L'\t');
    return tab == std::wstring::npos ? std::wstring() : caption_.substr(tab + 1);
}

// The item's entry lies in its parent's menu, so that one is refilled, or the bar itself when
// parent_ is null. Before Build there is no bar and the value is only stored.
void Menu::Changed()
{
    if (bar_)
        bar_->Rebuild(parent_);
}

Menu& MenuArray::operator()(int index)
{
    const auto found = items_.find(index);
    if (found == items_.end())
        throw errors::RuntimeError(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
    return *found->second;
}

// Needs a bar already built, as the new item joins element 0's bar and parent. On an empty array
// LBound gives 0 and the lookup raises error 340. The new item starts visible, and element 0's
// shortcut, picture and Click are not copied.
Menu& MenuArray::Load(int index)
{
    if (Exists(index))
        throw errors::RuntimeError(360, "Object already loaded");
    Menu& first = (*this)(LBound());
    // Taken before the new element enters the map, or it could be the new one itself. With 0, 1
    // and 5 present, Load(3) places its item right after 5.
    Menu* last = items_.rbegin()->second.get();
    auto item = std::make_unique<Menu>();
    item->name_ = first.name_;
    item->caption_ = first.caption_;
    item->enabled_ = first.enabled_;
    item->checked_ = first.checked_;
    item->ownerDrawn_ = first.ownerDrawn_;
    item->index_ = index;
    Menu& loaded = *item;
    items_.emplace(index, std::move(item));
    first.bar_->Insert(loaded, first.parent_, last);
    return loaded;
}

// The bare lookup is there for its error 340 when the element is missing. Erasing destroys the
// Menu, whose destructor takes it off the bar.
void MenuArray::Unload(int index)
{
    if (index == 0)
        throw errors::RuntimeError(362, "Can't unload controls created at design time");
    (*this)(index);
    items_.erase(index);
}

int MenuArray::LBound() const
{
    return items_.empty() ? 0 : items_.begin()->first;
}

// An empty array gives -1 against an LBound of 0, so a loop from one to the other runs no times.
int MenuArray::UBound() const
{
    return items_.empty() ? -1 : items_.rbegin()->first;
}

MenuBar::~MenuBar()
{
    Destroy();
}

// A parent's line must come before those of its sub-items, because FindByName sees only items
// already added. The lists are not emptied here, so Destroy has to run before a second Build.
HMENU MenuBar::Build(Form& form, const std::vector<MenuLayout>& table)
{
    form_ = &form;
    if (table.empty())
        return nullptr;
    bar_ = CreateMenu();
    for (const MenuLayout& line : table) {
        Menu* item = line.menu;
        if (line.array) {
            // A new load starts from the table: elements loaded before are gone.
            line.array->items_.clear();
            item = line.array->items_.emplace(0, std::make_unique<Menu>()).first->second.get();
            item->index_ = 0;
        }
        item->name_ = line.name;
        item->caption_ = line.caption;
        item->shortcut_ = line.shortcut ? line.shortcut : L"";
        // The same Menu object can serve one load after another; sub-items and a drop-down handle
        // from the last one must not carry over.
        item->children_.clear();
        item->popup_ = nullptr;
        item->enabled_ = true;
        item->visible_ = true;
        item->checked_ = false;
        item->ownerDrawn_ = false;
        Menu* parent = line.parentName ? FindByName(line.parentName) : nullptr;
        Menu* after = parent ? (parent->children_.empty() ? nullptr : parent->children_.back())
                             : (top_.empty() ? nullptr : top_.back());
        item->bar_ = this;
        item->id_ = static_cast<UINT>(form.NextControlId());
        item->parent_ = parent;
        std::vector<Menu*>& siblings = parent ? parent->children_ : top_;
        siblings.insert(after ? std::find(siblings.begin(), siblings.end(), after) + 1 : siblings.begin(), item);
        all_.push_back(item);
    }
    Rebuild(nullptr);
    return bar_;
}

// Modifiers must match exactly: Ctrl+Shift+S does not choose an item with Ctrl+S, since FSHIFT
// differs. The first match in all_ wins, whether or not it is enabled or visible, so that check is
// left to the caller.
Menu* MenuBar::FindByShortcut(BYTE modifiers, WORD key) const
{
    constexpr BYTE kModifiers = FCONTROL | FSHIFT | FALT;
    for (Menu* item : all_) {
        ACCEL accel{};
        const std::wstring text = item->ShortcutText();
        if (!text.empty() && ParseShortcut(text, accel) && accel.key == key &&
            (accel.fVirt & kModifiers) == (modifiers & kModifiers))
            return item;
    }
    return nullptr;
}

// The item given as after must already be among the parent's items, because the new place is one
// past where it is found.
void MenuBar::Insert(Menu& item, Menu* parent, Menu* after)
{
    item.bar_ = this;
    item.parent_ = parent;
    item.id_ = static_cast<UINT>(form_->NextControlId());
    std::vector<Menu*>& siblings = parent ? parent->children_ : top_;
    siblings.insert(std::find(siblings.begin(), siblings.end(), after) + 1, &item);
    all_.push_back(&item);
    Rebuild(parent);
}

void MenuBar::Forget(Menu& item)
{
    // A noted container that is going away must not be filled at the next release.
    unfilled_.erase(std::remove(unfilled_.begin(), unfilled_.end(), &item), unfilled_.end());
    all_.erase(std::remove(all_.begin(), all_.end(), &item), all_.end());
    top_.erase(std::remove(top_.begin(), top_.end(), &item), top_.end());
    for (Menu* other : all_) {
        auto& children = other->children_;
        if (std::find(children.begin(), children.end(), &item) != children.end()) {
            children.erase(std::remove(children.begin(), children.end(), &item), children.end());
            Rebuild(other);
        }
    }
    if (!item.parent_ && bar_)
        Rebuild(nullptr);
}

void MenuBar::Destroy()
{
    unfilled_.clear();
    for (Menu* item : all_)
        item->bar_ = nullptr;
    all_.clear();
    top_.clear();
    // Detach every drop-down before destroying, so none is destroyed twice.
    for (HMENU popup : popups_) {
        // RemoveMenu takes a drop-down out without destroying it, whereas DestroyMenu destroys
        // those still attached.
        while (GetMenuItemCount(popup) > 0)
            RemoveMenu(popup, 0, MF_BYPOSITION);
    }
    if (bar_) {
        while (GetMenuItemCount(bar_) > 0)
            RemoveMenu(bar_, 0, MF_BYPOSITION);
        DestroyMenu(bar_);
        bar_ = nullptr;
    }
    for (HMENU popup : popups_)
        DestroyMenu(popup);
    popups_.clear();
}

Menu* MenuBar::FindById(UINT id) const
{
    const auto found = std::find_if(all_.begin(), all_.end(), [id](Menu* m) { return m->id_ == id; });
    return found == all_.end() ? nullptr : *found;
}

Menu* MenuBar::FindByPopup(HMENU popup) const
{
    const auto found = std::find_if(all_.begin(), all_.end(), [popup](Menu* m) { return m->popup_ == popup; });
    return found == all_.end() ? nullptr : *found;
}

Menu* MenuBar::FindByName(const std::wstring& name) const
{
    const auto found = std::find_if(all_.begin(), all_.end(), [&name](Menu* m) { return m->name_ == name; });
    return found == all_.end() ? nullptr : *found;
}

void MenuBar::Rebuild(Menu* container)
{
    if (!bar_)
        return;
    if (container && !container->popup_) {
        // An item that gains its first sub-item becomes a drop-down.
        container->popup_ = CreatePopupMenu();
        popups_.push_back(container->popup_);
        Rebuild(container->parent_);
    }
    // Stands after the creation above, so that SubMenu gives a handle even while filling is held.
    if (fillingHeld_ > 0) {
        if (std::find(unfilled_.begin(), unfilled_.end(), container) == unfilled_.end())
            unfilled_.push_back(container);
        return;
    }
    Fill(container ? container->popup_ : bar_, container ? container->children_ : top_);
    // A drop-down is drawn as it opens; only the bar itself shows at once.
    if (!container && form_ && form_->hWnd() && GetMenu(form_->hWnd()) == bar_)
        DrawMenuBar(form_->hWnd());
}

void MenuBar::ReleaseFilling()
{
    // Holds nest: after two, the first release only counts down to 1 and the second fills. A
    // release without a hold does nothing.
    if (fillingHeld_ == 0 || --fillingHeld_ > 0)
        return;
    // The list is emptied first, so Rebuild works through a copy that nothing changes.
    const std::vector<Menu*> noted = std::exchange(unfilled_, {});
    for (Menu* container : noted)
        Rebuild(container);
}

void MenuBar::Fill(HMENU handle, const std::vector<Menu*>& items)
{
    while (GetMenuItemCount(handle) > 0)
        RemoveMenu(handle, 0, MF_BYPOSITION);
    for (Menu* item : items) {
        if (!item->visible_)
            continue;
        // A drop-down made now is filled now; one made before keeps its
        // items, which each change to them fills again.
        if (!item->children_.empty() && !item->popup_) {
            // Recorded in popups_, which is what Destroy later frees; Fill then goes down level by
            // level.
            item->popup_ = CreatePopupMenu();
            popups_.push_back(item->popup_);
            Fill(item->popup_, item->children_);
        }
        UINT flags = item->enabled_ ? MF_ENABLED : MF_GRAYED;
        if (item->checked_)
            flags |= MF_CHECKED;
        // An item with a drop-down is entered under its menu handle instead of its id, so it is
        // found with FindByPopup. Otherwise "&Save" with the shortcut "Ctrl+S" becomes "&Save", a
        // tab and "Ctrl+S".
        if (item->caption_ == L"-")
            AppendMenuW(handle, MF_SEPARATOR, item->id_, nullptr);
        else if (item->popup_)
            AppendMenuW(handle, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(item->popup_), item->caption_.c_str());
        else if (item->shortcut_.empty())
            AppendMenuW(handle, flags | MF_STRING, item->id_, item->caption_.c_str());
        else
            AppendMenuW(handle, flags | MF_STRING, item->id_, (item->caption_ + L"\t" + item->shortcut_).c_str());
        // The entry just appended is the last, at count minus 1. Its data points to the Menu
        // itself, so the entry must not outlast the item; Forget refills the menu for that reason.
        if (item->ownerDrawn_ && handle != bar_ && item->caption_ != L"-") {
            MENUITEMINFOW drawn{};
            drawn.cbSize = sizeof(drawn);
            drawn.fMask = MIIM_FTYPE | MIIM_DATA;
            drawn.fType = MFT_OWNERDRAW;
            drawn.dwItemData = reinterpret_cast<ULONG_PTR>(item);
            SetMenuItemInfoW(handle, static_cast<UINT>(GetMenuItemCount(handle) - 1), TRUE, &drawn);
        } else if (item->picture_ && item->caption_ != L"-") {
            MENUITEMINFOW picture{};
            picture.cbSize = sizeof(picture);
            picture.fMask = MIIM_BITMAP;
            picture.hbmpItem = item->picture_;
            SetMenuItemInfoW(handle, static_cast<UINT>(GetMenuItemCount(handle) - 1), TRUE, &picture);
        }
    }
}

}
