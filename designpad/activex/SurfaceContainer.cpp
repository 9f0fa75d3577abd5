// The surface's in-place frame, container and simple-frame site.
#include "SurfaceContainer.h"

#include "UnknownEnumerator.h"

#include <new>

using velkast::com::ComPtr;

namespace designpad::win {

// Presents the surface to hosted controls as frame, container and message filter, taking the
// window and the object list from the Owner on demand. The owner is held by raw pointer and must
// call Detach before it goes; afterwards GetWindow fails, enumeration is empty and mouse presses
// are no longer forwarded.
ComPtr<SurfaceContainer> SurfaceContainer::Make(const Owner& owner)
{
    return ComPtr<SurfaceContainer>(new (std::nothrow) SurfaceContainer(owner));
}

STDMETHODIMP SurfaceContainer::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (riid == IID_IUnknown || riid == IID_IOleWindow || riid == IID_IOleInPlaceUIWindow
        || riid == IID_IOleInPlaceFrame)
        *object = static_cast<IOleInPlaceFrame*>(this);
    else if (riid == IID_IParseDisplayName || riid == IID_IOleContainer)
        *object = static_cast<IOleContainer*>(this);
    else if (riid == IID_ISimpleFrameSite)
        *object = static_cast<ISimpleFrameSite*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

STDMETHODIMP SurfaceContainer::GetWindow(HWND* window)
{
    if (!window)
        return E_POINTER;
    *window = owner_ ? owner_->SurfaceWindow() : nullptr;
    return *window ? S_OK : E_FAIL;
}

// The list is a snapshot that holds a reference to each object, so later changes on the form do
// not disturb it. Without OLECONTF_EMBEDDINGS the caller still gets a valid, empty enumerator.
STDMETHODIMP SurfaceContainer::EnumObjects(DWORD flags, IEnumUnknown** enumerator)
{
    std::vector<ComPtr<IUnknown>> objects;
    if (owner_ && (flags & OLECONTF_EMBEDDINGS))
        objects = owner_->EmbeddedObjects();
    return UnknownEnumerator::Create(std::move(objects), 0, enumerator);
}

STDMETHODIMP SurfaceContainer::PreMessageFilter(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
    LRESULT*, DWORD*)
{
    HWND surface = owner_ ? owner_->SurfaceWindow() : nullptr;
    if (surface && (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN)) {
        // The press reaches the surface too, so that a click on a hosted
        // control selects it; the point moves into the surface's client area.
        POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (window)
            MapWindowPoints(window, surface, &point, 1);
        // Posting queues the press and returns at once. For a control at (40, 24) in the surface,
        // a press at (5, 6) arrives as (45, 30).
        PostMessageW(surface, message, wParam, MAKELPARAM(point.x, point.y));
    }
    // S_OK tells the control to go on handling the message itself.
    return S_OK;
}

} // namespace designpad::win
