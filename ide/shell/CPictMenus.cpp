// The menu decoration: captions and status texts from the string table.
#include "CPictMenus.h"

#include "Application.h"
#include "Shortcut.h"
#include "ToolbarImages.h"
#include "frmMain.h"

#include <algorithm>
#include <cwctype>

namespace velkast::shell {

namespace {

// Added to a menu item's caption id to reach its status text: caption 210 has its status text at
// 20210.
constexpr UINT kStatusTextOffset = 20000;

// Digits only: an empty text, a sign or a blank makes it false, which keeps separators and
// ordinary captions away from std::stoul.
bool IsNumber(const std::wstring& text)
{
    if (text.empty())
        return false;
    for (wchar_t c : text) {
        if (!std::iswdigit(c))
            return false;
    }
    return true;
}

}

// With a buffer size of 0, LoadStringW stores a pointer to the resource itself in text. That
// string need not end in a null character, so the returned length sets its end. A missing id gives
// "".
std::wstring ResourceString(UINT id)
{
    const wchar_t* text = nullptr;
    const int length = LoadStringW(forms::App().hInstance, id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring(text, length) : std::wstring();
}

// The order of the steps matters. Captions are loaded first because the icon keys are built from
// them, and the Tags set along the way tell DecoratedItems() which menus belong to the string
// table. The image list is kept by pointer and must stay alive while this object uses it.
void CPictMenus::Init(forms::ImageList& iList)
{
    for (forms::Menu* item : owner_.MenuItems()) {
        if (!IsNumber(item->Caption()))
            continue;
        const UINT id = static_cast<UINT>(std::stoul(item->Caption()));
        // The Tag keeps the id after the caption is replaced; the status text loop below depends
        // on it. An id without a string leaves the number as caption but still sets the Tag.
        item->Tag = std::to_wstring(id);
        if (std::wstring caption = ResourceString(id); !caption.empty())
            item->SetCaption(caption);
    }
    // Must be set before AssociateMainFormMenus(), which looks up its pictures in this list.
    MenuImages = &iList;
    for (forms::Menu* item : DecoratedItems())
        item->SetOwnerDrawn(true);
    AssociateMainFormMenus();
    for (forms::Menu* item : owner_.MenuItems()) {
        if (!IsNumber(item->Tag))
            continue;
        if (std::wstring status = ResourceString(std::stoul(item->Tag) + kStatusTextOffset); !status.empty())
            statusTexts_[item] = status;
    }
    decorated_ = true;
}

// An item without a text gives "", which clears the status bar when the item is highlighted.
std::wstring CPictMenus::StatusText(const forms::Menu& item) const
{
    const auto found = statusTexts_.find(&item);
    return found == statusTexts_.end() ? std::wstring() : found->second;
}

// For a popup, Windows passes the position in the parent menu instead of a command id, so the
// submenu handle is fetched and compared; other items are matched by command id.
forms::Menu* CPictMenus::FindHighlighted(UINT item, UINT flags, HMENU menu) const
{
    const HMENU popup = (flags & MF_POPUP) ? GetSubMenu(menu, static_cast<int>(item)) : nullptr;
    for (forms::Menu* candidate : owner_.MenuItems()) {
        if (popup ? candidate->SubMenu() == popup : candidate->CommandId() == item)
            return candidate;
    }
    return nullptr;
}

void CPictMenus::ItemHighlighted(UINT item, UINT flags, HMENU menu)
{
    if (!decorated_)
        return;
    // Windows reports a closed menu with flags of 0xFFFF and no menu handle; the status bar is
    // then emptied.
    const bool closed = flags == 0xFFFF && !menu;
    const forms::Menu* highlighted = closed ? nullptr : FindHighlighted(item, flags, menu);
    statusBar_.SetSimpleText(highlighted ? StatusText(*highlighted) : std::wstring());
}

// True only when the text parses as a shortcut and a menu of the main window accepts it. Before
// Init() and after ReturnToNormal() every key is refused.
bool CPictMenus::ManageAccelKey(const std::wstring& s)
{
    ACCEL key{};
    return decorated_ && forms::ParseShortcut(s, key) && owner_.ChooseShortcut(key.fVirt, key.key);
}

void CPictMenus::UpdateMenus()
{
    if (decorated_)
        DrawMenuBar(owner_.hWnd());
}

// Climbs from each item to its top-level menu and keeps the item if that menu has a numeric Tag.
// The top-level entries themselves are left out, so the menu bar is not owner-drawn.
std::vector<forms::Menu*> CPictMenus::DecoratedItems() const
{
    std::vector<forms::Menu*> items;
    for (forms::Menu* item : owner_.MenuItems()) {
        const forms::Menu* top = item;
        while (top->ParentMenu())
            top = top->ParentMenu();
        if (top != item && IsNumber(top->Tag))
            items.push_back(item);
    }
    return items;
}

// Undoes the drawing, status texts and pictures, but leaves captions and Tags. A later Init()
// therefore finds no numbers among the replaced captions, yet still gets the status texts through
// the Tags.
void CPictMenus::ReturnToNormal()
{
    // The items are collected anew, so one added under a decorated menu since Init() is reset too.
    if (decorated_) {
        for (forms::Menu* item : DecoratedItems())
            item->SetOwnerDrawn(false);
    }
    decorated_ = false;
    statusTexts_.clear();
    // An add-in's item given a picture may have been removed since: only the
    // items the menus still hold are touched.
    const std::vector<forms::Menu*> items = owner_.MenuItems();
    for (forms::Menu* item : pictured_) {
        if (std::find(items.begin(), items.end(), item) != items.end())
            item->SetPicture(nullptr);
    }
    // The bitmaps are dropped last, after the items that are still there have let go of them.
    pictured_.clear();
    pictures_.clear();
}

// Pairs menu items with image keys. Each prefix must equal the captions of the parent menus,
// ampersands included; if a parent caption differs, the key matches no item and the picture is
// silently left out.
void CPictMenus::AssociateMainFormMenus()
{
    struct Row { const wchar_t* prefix; forms::Menu* item; const wchar_t* image; };
    const Row rows[] = {
        {L"&File-", &owner_.mnuFileNew, L"New"},             {L"&File-", &owner_.mnuFileOpen, L"Open"},
        {L"&File-", &owner_.mnuFileOpenProject, L"OpenProject"}, {L"&File-", &owner_.mnuFileCloseProject, L"Close"},
        {L"&File-", &owner_.mnuFileSave, L"Save"},           {L"&File-", &owner_.mnuFileSaveAll, L"SaveAll"},
        {L"&File-", &owner_.mnuFileProperties, L"Properties"}, {L"&File-", &owner_.mnuFilePrint, L"Print"},
        {L"&File-", &owner_.mnuFileFind, L"FindInFiles"},
        {L"&Edit-", &owner_.mnuEditUndo, L"Undo"},           {L"&Edit-", &owner_.mnuEditCut, L"Cut"},
        {L"&Edit-", &owner_.mnuEditCopy, L"Copy"},           {L"&Edit-", &owner_.mnuEditPaste, L"Paste"},
        {L"&Edit-", &owner_.mnuEditDelete, L"Delete"},       {L"&Edit-", &owner_.mnuEditFind, L"Find"},
        {L"&Edit-", &owner_.mnuEditFindNext, L"FindNext"},   {L"&Edit-", &owner_.mnuEditReplace, L"Replace"},
        {L"&Edit-", &owner_.mnuEditComment, L"Comment"},     {L"&Edit-", &owner_.mnuEditUncomment, L"Uncomment"},
        {L"&Edit-&Bookmarks-", &owner_.mnuBookToggle, L"SetBookmark"},
        {L"&Edit-&Bookmarks-", &owner_.mnuBookNext, L"NextBookmark"},
        {L"&Edit-&Bookmarks-", &owner_.mnuBookPrev, L"PrevBookmark"},
        {L"&Edit-&Bookmarks-", &owner_.mnuBookClear, L"ClearBookmark"},
        {L"&View-", &owner_.mnuViewRefresh, L"Refresh"},     {L"&View-", &owner_.mnuViewOptions, L"Options"},
        {L"&Project-Add &File-", &owner_.mnuProjAddFileDef, L"FILE_DEF"},
        {L"&Project-Add &File-", &owner_.mnuProjAddFileImplementation, L"FILE_IMPLEMENT"},
        {L"&Project-Add &File-", &owner_.mnuProjAddFileForm, L"FILE_FORM"},
        {L"&Project-Add &File-", &owner_.mnuProjAddFileOther, L"FILE_OTHER"},
        {L"&Project-", &owner_.mnuProjectActiveX, L"Toolbox"}, {L"&Project-", &owner_.mnuProjForm, L"NewForm"},
        {L"&Project-", &owner_.mnuProjClass, L"NewClass"},   {L"&Project-", &owner_.mnuProjRemove, L"RemoveFile"},
        {L"&Tools-", &owner_.mnuToolObjectViewer, L"ObjectViewer"},
        {L"&Window-", &owner_.mnuWindowCascade, L"Cascade"}, {L"&Window-", &owner_.mnuWindowTileHorizontal, L"TileHorz"},
        {L"&Window-", &owner_.mnuWindowTileVertical, L"TileVert"},
        {L"&Window-", &owner_.mnuWindowClose, L"CloseWindow"},
        {L"&Help-", &owner_.mnuHelpContents, L"Help"},       {L"&Help-", &owner_.mnuHelpSearch, L"HelpSearch"},
        {L"&Help-", &owner_.mnuHelpWeb, L"Web"},
    };
    for (const Row& row : rows)
        AssocMenuItem(row.prefix, *row.item, row.image);
}

// Completes the key with the item's current caption. Position 0 stands for no picture, and the
// empty status text leaves an existing one in place.
void CPictMenus::AssocMenuItem(const std::wstring& sPrefix, forms::Menu& mnu, const std::wstring& imgKey)
{
    Associate(sPrefix + mnu.Caption(), MenuImages ? MenuImages->IndexOf(imgKey) : 0, {});
}

// Serves both the built-in items and those of add-ins. An unknown key is ignored, and a missing
// picture does not keep the status text from being set.
void CPictMenus::Associate(const std::wstring& key, long position, const std::wstring& statusText)
{
    forms::Menu* item = ItemOfIconKey(key);
    if (!item)
        return;
    if (HBITMAP picture = MenuPicture(position)) {
        item->SetPicture(picture);
        pictured_.push_back(item);
    }
    if (!statusText.empty())
        statusTexts_[item] = statusText;
}

// Joins the captions from the top menu down with "-", so an item Next under &Bookmarks in &Edit
// has the key &Edit-&Bookmarks-Next. Top-level items are never returned, and of two items with
// equal paths the first one wins.
forms::Menu* CPictMenus::ItemOfIconKey(const std::wstring& key) const
{
    for (forms::Menu* item : owner_.MenuItems()) {
        std::wstring path = item->Caption();
        for (const forms::Menu* parent = item->ParentMenu(); parent; parent = parent->ParentMenu())
            path = parent->Caption() + L"-" + path;
        if (item->ParentMenu() && path == key)
            return item;
    }
    return nullptr;
}

// MenuName is the full icon key, as ItemOfIconKey() builds it. The picture is stored in the image
// list even while the menus are undecorated, but an item is changed only when they are decorated.
void CPictMenus::SetMenuInfo(long AddInID, const std::wstring& MenuName, const std::wstring& StatusBar,
                             IPictureDisp* iPict)
{
    long position = 0;
    if (iPict && MenuImages) {
        // Marks the stored image by add-in and menu, for instance 7__&Tools-Run, so a repeated
        // call reuses it and the list does not grow. A new picture under the same tag does not
        // replace the old one.
        const std::wstring tag = std::to_wstring(AddInID) + L"__" + MenuName;
        for (long index = 1; index <= MenuImages->Count() && !position; ++index) {
            if (MenuImages->Tag(index) == tag)
                position = index;
        }
        if (!position) {
            position = MenuImages->Add(L"", iPict, kMenuImageMask);
            MenuImages->SetTag(position, tag);
        }
    }
    if (decorated_)
        Associate(MenuName, position, StatusBar);
}

// Turns an image, counted from 1, into a 32-bit bitmap with transparency. pictures_ keeps the
// bitmap, so the caller must not delete it, and it lasts until ReturnToNormal() clears the list.
HBITMAP CPictMenus::MenuPicture(long index)
{
    if (!MenuImages || index < 1)
        return nullptr;
    const int width = MenuImages->ImageWidth(), height = MenuImages->ImageHeight();
    BITMAPINFO format{};
    // The negative height puts the top row first. At 32 bits a pixel the rows have no padding, so
    // the pixels can be walked as one run of width * height values.
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    Bitmap picture(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!picture)
        return nullptr;
    // Drawn over a colour no image uses; what stays that colour is transparent.
    constexpr DWORD kBackground = 0x00FF00FF;
    auto* pixels = static_cast<DWORD*>(bits);
    std::fill(pixels, pixels + width * height, kBackground);
    {
        // The inner block ends the selection and the device context before the pixels are read and
        // the bitmap is handed on; a bitmap can be selected into only one device context at a
        // time.
        const win32::MemoryDeviceContext dc;
        const win32::SelectedObject selected(dc.Get(), picture.get());
        // Image lists of the common controls count from 0, so index 1 draws image 0.
        ImageList_Draw(MenuImages->Handle(), static_cast<int>(index - 1), dc.Get(), 0, 0, ILD_TRANSPARENT);
    }
    // The comparison ignores the top byte, which holds the alpha value. 0x00FF00FF becomes 0,
    // fully transparent, while 0x00C0C0C0 becomes 0xFFC0C0C0, fully opaque.
    for (DWORD* pixel = pixels; pixel != pixels + width * height; ++pixel)
        *pixel = (*pixel & 0x00FFFFFF) == kBackground ? 0 : (*pixel | 0xFF000000);
    pictures_.push_back(std::move(picture));
    return pictures_.back().get();
}

}
