// The OLE container objects of a form through which hosted controls see
// it: the container and the in-place frame. They belong to the window and
// are never deleted through their reference counts.
#ifndef VELKOLECONTAINER_H
#define VELKOLECONTAINER_H

#include <windows.h>
#include <ole2.h>
#include <oleidl.h>

class VelkWindow;

class VelkOleContainer : public IOleContainer
{
public:
    explicit VelkOleContainer(VelkWindow* pWindow) : m_pWindow(pWindow), m_nRefs(0) {}
    virtual ~VelkOleContainer() {}
    STDMETHOD(QueryInterface)(REFIID riid, void** ppv);
    STDMETHOD_(ULONG, AddRef)();
    STDMETHOD_(ULONG, Release)();
    STDMETHOD(ParseDisplayName)(IBindCtx*, LPOLESTR, ULONG*, IMoniker**);
    STDMETHOD(EnumObjects)(DWORD, IEnumUnknown**);
    STDMETHOD(LockContainer)(BOOL);

private:
    VelkWindow* m_pWindow;
    ULONG m_nRefs;
};

class VelkOleInPlaceFrame : public IOleInPlaceFrame
{
public:
    explicit VelkOleInPlaceFrame(VelkWindow* pWindow) : m_pWindow(pWindow), m_nRefs(0) {}
    virtual ~VelkOleInPlaceFrame() {}
    STDMETHOD(QueryInterface)(REFIID riid, void** ppv);
    STDMETHOD_(ULONG, AddRef)();
    STDMETHOD_(ULONG, Release)();
    STDMETHOD(GetWindow)(HWND* phwnd);
    STDMETHOD(ContextSensitiveHelp)(BOOL);
    STDMETHOD(GetBorder)(LPRECT);
    STDMETHOD(RequestBorderSpace)(LPCBORDERWIDTHS);
    STDMETHOD(SetBorderSpace)(LPCBORDERWIDTHS);
    STDMETHOD(SetActiveObject)(IOleInPlaceActiveObject* pActiveObject, LPCOLESTR);
    STDMETHOD(InsertMenus)(HMENU, LPOLEMENUGROUPWIDTHS);
    STDMETHOD(SetMenu)(HMENU, HOLEMENU, HWND);
    STDMETHOD(RemoveMenus)(HMENU);
    STDMETHOD(SetStatusText)(LPCOLESTR);
    STDMETHOD(EnableModeless)(BOOL);
    STDMETHOD(TranslateAccelerator)(LPMSG, WORD);

private:
    VelkWindow* m_pWindow;
    ULONG m_nRefs;
};

#endif
