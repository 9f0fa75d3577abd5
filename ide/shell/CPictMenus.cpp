// The menu decoration: captions and status texts from the string table.
#include "CPictMenus.h"

#include "Application.h"
#include "frmMain.h"

#include <cwctype>

namespace velkast::shell {

namespace {

constexpr UINT kStatusTextOffset = 20000;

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

std::wstring ResourceString(UINT id)
{
    const wchar_t* text = nullptr;
    const int length = LoadStringW(forms::App().hInstance, id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring(text, length) : std::wstring();
}

void CPictMenus::Init(forms::ImageList& iList)
{
    for (forms::Menu* item : owner_.MenuItems()) {
        if (!IsNumber(item->Caption()))
            continue;
        const UINT id = static_cast<UINT>(std::stoul(item->Caption()));
        item->Tag = std::to_wstring(id);
        if (std::wstring caption = ResourceString(id); !caption.empty())
            item->SetCaption(caption);
    }
    MenuImages = &iList;
    for (forms::Menu* item : owner_.MenuItems()) {
        if (!IsNumber(item->Tag))
            continue;
        if (std::wstring status = ResourceString(std::stoul(item->Tag) + kStatusTextOffset); !status.empty())
            statusTexts_[item] = status;
    }
    decorated_ = true;
}

std::wstring CPictMenus::StatusText(const forms::Menu& item) const
{
    const auto found = statusTexts_.find(&item);
    return found == statusTexts_.end() ? std::wstring() : found->second;
}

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
    const bool closed = flags == 0xFFFF && !menu;
    const forms::Menu* highlighted = closed ? nullptr : FindHighlighted(item, flags, menu);
    statusBar_.SetSimpleText(highlighted ? StatusText(*highlighted) : std::wstring());
}

void CPictMenus::UpdateMenus()
{
    if (decorated_)
        DrawMenuBar(owner_.hWnd());
}

void CPictMenus::ReturnToNormal()
{
    decorated_ = false;
    statusTexts_.clear();
}

}
