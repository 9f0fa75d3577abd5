// VelkControl: the host of one ActiveX control on a form. It is the
// application's late-bound client of the control (a VelkDispatchDriver)
// and, to the form, a control like the library's own (a VelkBaseCtrl): it
// creates the control, persists it from the form's property bag, activates
// it in place, windowed or windowless, and answers the container side of
// the OLE control protocol through its site objects. Wrapper classes of
// imported controls derive from it and offer GetCLSID.
#ifndef VELKCONTROL_H
#define VELKCONTROL_H

#include <windows.h>
#include <ole2.h>
#include <ocidl.h>

#include "VelkBaseCtrl.h"
#include "VelkDispatchDriver.h"

class VelkControlSites;
class VelkControlSite;
class VelkInPlaceSite;

class VelkControl : public VelkDispatchDriver, public VelkBaseCtrl
{
public:
    VelkControl();
    virtual ~VelkControl();

    BOOL CreateControl(REFCLSID clsid, const RECT& rect, VelkFormLoader* pLoader);
    BOOL CreateControl(int nID, REFCLSID clsid, const RECT& rect, VelkFormLoader* pLoader);
    void OnAmbientPropertyChange(DISPID dispID);

    virtual void Move(int x, int y);
    virtual void SetSize(int nWidth, int nHeight);
    virtual BOOL IsVisible();
    virtual BOOL SetVisible(BOOL bVisible);
    virtual void Draw(HDC hDC);
    virtual BOOL LoadFromForm(LPCSTR lpszKind, int nID, const RECT& rect, VelkFormLoader* pLoader);
    virtual HRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL CanFocus();
    virtual BOOL IsMnemonic(MSG* pMsg);
    virtual void Destroy();
    virtual LPCSTR GetClassName();

    // The site object that answers for that interface; E_NOTIMPL otherwise.
    HRESULT QuerySite(REFIID riid, void** ppv);
    BOOL IsInPlaceActive() const { return m_bInPlaceActive; }
    IOleObject* GetOleObject() const { return m_pOleObject; }

    IOleObject* m_pOleObject;
    IOleInPlaceObjectWindowless* m_pInPlaceWindowless;
    IViewObject2* m_pViewObject2;
    IViewObject* m_pViewObject;

private:
    // The sites report activation and ask for the rectangles and the
    // extender.
    friend class VelkControlSite;
    friend class VelkInPlaceSite;
class VelkControlSite;
class VelkInPlaceSite;
    void SetObjectRects();
    void SetExtent();
    void LoadDesignProperties(VelkFormLoader* pLoader, BOOL* pbVisible);
    BOOL QuickActivate();
    void InvalidateOnForm(BOOL bErase);

    VelkControlSites* m_pSites;
    BOOL m_bInPlaceActive;
    BOOL m_bClientSiteSet;
};

#endif
