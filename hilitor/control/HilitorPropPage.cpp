// CHilitorPropPage: the page window, the objects it is shown for, and its
// description for the host's property frame.
#include "HilitorPropPage.h"

#include "Module.h"

#include <cstring>
#include <cwchar>

namespace velkast::hilitor {

namespace {

// Gives the host's property frame a single page that shows a fixed text in a static child window.
// Activate creates the window, Show and Move work only while it exists, and Deactivate destroys
// it; window_ tells these states apart. SetObjects keeps the objects the page is shown for.
constexpr SIZE pageSize = {250, 62};

// A text in task memory, as PROPPAGEINFO hands texts to the host.
LPOLESTR TaskMemoryText(const wchar_t* text)
{
    // Counts the terminating zero as well: "General" has 7 characters and needs 8 * 2 = 16 bytes.
    // The host frees the memory.
    const size_t bytes = (std::wcslen(text) + 1) * sizeof(wchar_t);
    auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc(bytes));
    if (copy)
        std::memcpy(copy, text, bytes);
    return copy;
}

}  // namespace

CHilitorPropPage::CHilitorPropPage()
{
    // Keeps the module loaded as long as a page exists; the destructor gives the lock back.
    com::LockModule();
}

CHilitorPropPage::~CHilitorPropPage()
{
    // Covers a page released while still active. After an earlier Deactivate window_ is null and
    // this does nothing.
    Deactivate();
    com::UnlockModule();
}

STDMETHODIMP CHilitorPropPage::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (riid != IID_IUnknown && riid != IID_IPropertyPage)
        return E_NOINTERFACE;
    *object = static_cast<IPropertyPage*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP CHilitorPropPage::SetPageSite(IPropertyPageSite* site)
{
    site_ = com::ComPtr<IPropertyPageSite>(site);
    return S_OK;
}

STDMETHODIMP CHilitorPropPage::Activate(HWND parent, LPCRECT rect, BOOL)
{
    if (!rect)
        return E_POINTER;
    // A second window would overwrite the handle of the first, which could then no longer be
    // destroyed.
    if (window_)
        return E_UNEXPECTED;
    window_ = CreateWindowExW(0, L"STATIC", L"Hilitor ActiveX Control, version 1.0", WS_CHILD | SS_LEFT,
                              rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, parent,
                              nullptr, com::ModuleInstance(), nullptr);
    return window_ ? S_OK : E_FAIL;
}

STDMETHODIMP CHilitorPropPage::Deactivate()
{
    if (window_)
        DestroyWindow(window_);
    // Clearing the handle makes a repeated call harmless and allows a new Activate.
    window_ = nullptr;
    return S_OK;
}

STDMETHODIMP CHilitorPropPage::GetPageInfo(PROPPAGEINFO* info)
{
    if (!info)
        return E_POINTER;
    info->cb = sizeof(*info);
    info->pszTitle = TaskMemoryText(L"General");
    info->size = pageSize;
    info->pszDocString = nullptr;
    info->pszHelpFile = nullptr;
    info->dwHelpContext = 0;
    // A null title means that the allocation failed, the only failure possible here.
    return info->pszTitle ? S_OK : E_OUTOFMEMORY;
}

STDMETHODIMP CHilitorPropPage::SetObjects(ULONG count, IUnknown** objects)
{
    // A count of 0 with a null array is valid and simply empties the list.
    if (count && !objects)
        return E_POINTER;
    objects_.clear();
    for (ULONG index = 0; index < count; ++index)
        objects_.emplace_back(objects[index]);
    return S_OK;
}

STDMETHODIMP CHilitorPropPage::Show(UINT command)
{
    // The frame has to call Activate first; without a window there is nothing to show.
    if (!window_)
        return E_UNEXPECTED;
    ShowWindow(window_, static_cast<int>(command));
    return S_OK;
}

STDMETHODIMP CHilitorPropPage::Move(LPCRECT rect)
{
    if (!window_)
        return E_UNEXPECTED;
    if (!rect)
        return E_POINTER;
    MoveWindow(window_, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, TRUE);
    return S_OK;
}

}  // namespace velkast::hilitor
