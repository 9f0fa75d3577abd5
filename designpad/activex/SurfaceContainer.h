// SurfaceContainer: the design surface as the container of its hosted
// ActiveX controls: their in-place frame, their container (which lists the
// controls embedded on the form) and their simple-frame site. The surface
// owns one and detaches it when it goes; a control still holding it then
// gets failures.
#pragma once

#include "RefCounted.h"
#include "ComPtr.h"

#include <ocidl.h>

#include <vector>

namespace designpad::win {

class SurfaceContainer final : public velkast::com::RefCounted<IOleInPlaceFrame, IOleContainer, ISimpleFrameSite> {
public:
    // What the container asks of the surface that owns it.
    class Owner {
    public:
        // The surface window; none while the surface has no window.
        virtual HWND SurfaceWindow() const = 0;
        // The control object of every site that has one, in list order.
        virtual std::vector<velkast::com::ComPtr<IUnknown>> EmbeddedObjects() const = 0;

    protected:
        ~Owner() = default;
    };

    static velkast::com::ComPtr<SurfaceContainer> Make(const Owner& owner);
    void Detach() { owner_ = nullptr; }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;

    // IOleWindow, IOleInPlaceUIWindow, IOleInPlaceFrame: the frame is the
    // surface window; it keeps no tools, menus or status line.
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP GetBorder(LPRECT) override { return E_NOTIMPL; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return E_NOTIMPL; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP EnableModeless(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return E_NOTIMPL; }

    // IParseDisplayName, IOleContainer
    STDMETHODIMP ParseDisplayName(IBindCtx*, LPOLESTR, ULONG*, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP EnumObjects(DWORD flags, IEnumUnknown** enumerator) override;
    STDMETHODIMP LockContainer(BOOL) override { return E_NOTIMPL; }

    // ISimpleFrameSite
    STDMETHODIMP PreMessageFilter(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result,
        DWORD* cookie) override;
    STDMETHODIMP PostMessageFilter(HWND, UINT, WPARAM, LPARAM, LRESULT*, DWORD) override { return E_NOTIMPL; }

private:
    explicit SurfaceContainer(const Owner& owner)
        : owner_(&owner)
    {
    }
    ~SurfaceContainer() = default;

    const Owner* owner_;
};

} // namespace designpad::win
