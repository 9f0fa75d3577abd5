// CHilitorPropPage: the property page that hosts show for the editor
// control: a page naming the control, whose settings are its properties.
#pragma once

#include "RefCounted.h"
#include "ComPtr.h"

#include <ocidl.h>
#include <olectl.h>

#include <vector>

namespace velkast::hilitor {

// Copying is deleted and the destructor is private, so a page cannot be a local variable or a
// member: it lives on the heap, held by counted references.
class CHilitorPropPage final : public velkast::com::RefCounted<IPropertyPage> {
public:
    CHilitorPropPage();
    CHilitorPropPage(const CHilitorPropPage&) = delete;
    CHilitorPropPage& operator=(const CHilitorPropPage&) = delete;

    static constexpr CLSID classId = {0xb580cf47, 0xfaef, 0x4615, {0xbb, 0x02, 0x6a, 0x12, 0x74, 0xb0, 0xd7, 0x92}};

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;

    // IPropertyPage
    STDMETHODIMP SetPageSite(IPropertyPageSite* site) override;
    STDMETHODIMP Activate(HWND parent, LPCRECT rect, BOOL modal) override;
    STDMETHODIMP Deactivate() override;
    STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) override;
    STDMETHODIMP SetObjects(ULONG count, IUnknown** objects) override;
    STDMETHODIMP Show(UINT command) override;
    STDMETHODIMP Move(LPCRECT rect) override;
    // The page has no editable state of its own, so it reports itself unchanged, and Apply can
    // succeed without doing any work.
    STDMETHODIMP IsPageDirty() override { return S_FALSE; }
    STDMETHODIMP Apply() override { return S_OK; }
    STDMETHODIMP Help(LPCOLESTR) override { return E_NOTIMPL; }
    // S_FALSE tells the property frame that the page did not use the message, so the frame goes on
    // to handle it.
    STDMETHODIMP TranslateAccelerator(MSG*) override { return S_FALSE; }

private:
    ~CHilitorPropPage();

    com::ComPtr<IPropertyPageSite> site_;
    // Counted references: an object handed to SetObjects stays alive for as long as it is in this
    // list.
    std::vector<com::ComPtr<IUnknown>> objects_;
    // Null until a page window exists.
    HWND window_ = nullptr;
};

}  // namespace velkast::hilitor
