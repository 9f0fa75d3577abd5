// The event map of a form class and the event sink of a control. The
// generated block
//   BEGIN_AX_EVENTS(<form class>)
//       BEGIN_CONTROL_EVENTS(_T("<control name>"))
//           ON_AX_EVENT(<form class>,<handler>,<DISPID>,<mark>)
//   END_AX_EVENTS(<form class>)
// builds one static table per class, filled once, and hands it to the
// window; CreateFromForm binds each control's run of entries to the
// control's sink, which calls the handlers on the window whose control
// fired. Marks: 0 for an event the control fires itself, -2 for GotFocus
// and LostFocus (raised by the control site for ActiveX controls), -3 for
// MouseOut; -1 is a header.
#ifndef VELKEVENTMAP_H
#define VELKEVENTMAP_H

#include <windows.h>
#include <ole2.h>
#include <ocidl.h>
#include <string.h>

#include "VelkEventArguments.h"

class VelkWindow;
class VelkBaseCtrl;

// The pseudo events of every control.
#define VELK_DISPID_GOTFOCUS (-1)
#define VELK_DISPID_LOSTFOCUS (-2)
#define VELK_DISPID_MOUSEOUT (-3)
#define VELK_MARK_HEADER (-1)
#define VELK_MARK_FOCUS (-2)
#define VELK_MARK_MOUSEOUT (-3)

// A handler, kept in the table as a member of VelkWindow; the entry's
// caller knows its real type and parameters.
typedef void (VelkWindow::*VelkEventHandler)();
typedef HRESULT (*VelkEventCaller)(VelkWindow* pWindow, VelkEventHandler pfnHandler, DISPPARAMS* pParams);

struct VelkEventEntry
{
    LONG nDispID;
    LONG nReserved;
    VelkEventHandler pfnHandler;   // null in a header
    const void* pNameOrOwner;      // header: the control's name; event: the form; end: null
    LONG nMark;                    // header: -1
    VelkEventCaller pfnCall;       // calls pfnHandler with its own parameters
};

// A handler of the form class is kept in the table's field by its bytes and
// taken back out with its own type.
template <class Window, class... Params> struct VelkEventCall
{
    typedef void (Window::*Handler)(Params...);
    static VelkEventHandler Store(Handler pfnHandler)
    {
        static_assert(sizeof(Handler) == sizeof(VelkEventHandler), "a handler fits the table's field");
        VelkEventHandler stored;
        memcpy(&stored, &pfnHandler, sizeof(stored));
        return stored;
    }
    static HRESULT Call(VelkWindow* pWindow, VelkEventHandler pfnStored, DISPPARAMS* pParams)
    {
        Handler pfnHandler;
        memcpy(&pfnHandler, &pfnStored, sizeof(pfnHandler));
        return VelkCallEventHandler(static_cast<Window*>(pWindow), pfnHandler, pParams,
                                    std::index_sequence_for<Params...>());
    }
};

template <class Window, class... Params>
VelkEventEntry VelkMakeEventEntry(LONG nDispID, void (Window::*pfnHandler)(Params...), const void* pOwner, LONG nMark)
{
    VelkEventEntry entry = {nDispID, 0, VelkEventCall<Window, Params...>::Store(pfnHandler), pOwner, nMark,
                            &VelkEventCall<Window, Params...>::Call};
    return entry;
}

inline VelkEventEntry VelkMakeEventHeader(const char* pszControlName)
{
    VelkEventEntry entry = {0, 0, 0, pszControlName, VELK_MARK_HEADER, 0};
    return entry;
}

inline VelkEventEntry VelkMakeEventEnd()
{
    VelkEventEntry entry = {0, 0, 0, 0, 0, 0};
    return entry;
}

#define BEGIN_AX_EVENTS(theClass)                                                                           \
    {                                                                                                       \
        static const VelkEventEntry velkEventMap[] = {
#define BEGIN_CONTROL_EVENTS(name) VelkMakeEventHeader(name),
#define ON_AX_EVENT(theClass, handler, dispID, mark)                                                        \
    VelkMakeEventEntry(dispID, &theClass::handler, this, mark),
#define END_AX_EVENTS(theClass)                                                                             \
            VelkMakeEventEnd()                                                                              \
        };                                                                                                  \
        SetEventMap(velkEventMap);                                                                          \
    }

// Where an event comes from: the library (its own controls and the control
// sites), or an ActiveX control firing through its connection point.
enum VelkEventOrigin
{
    VelkEventFromLibrary,
    VelkEventFromControl,
    VelkEventFromSite
};

// The event sink of one control: an IDispatch without reference count of
// its own, bound to the control's run of event entries.
class VelkEventSink : public IDispatch
{
public:
    explicit VelkEventSink(VelkBaseCtrl* pControl);
    ~VelkEventSink();

    STDMETHOD(QueryInterface)(REFIID riid, void** ppv);
    STDMETHOD_(ULONG, AddRef)();
    STDMETHOD_(ULONG, Release)();
    STDMETHOD(GetTypeInfoCount)(UINT* pctinfo);
    STDMETHOD(GetTypeInfo)(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo);
    STDMETHOD(GetIDsOfNames)(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId);
    STDMETHOD(Invoke)(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                      VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr);

    void SetWindow(VelkWindow* pWindow) { m_pWindow = pWindow; }
    void SetEntries(const VelkEventEntry* pEntries, int nEntries);
    // Calls the handler of the event, if the control's run has one; the
    // arguments are in DISPPARAMS order (last first) and may be 0.
    HRESULT Fire(DISPID dispID, DISPPARAMS* pParams, VelkEventOrigin origin = VelkEventFromLibrary);
    // Fires with count arguments given in declared order.
    HRESULT Fire(DISPID dispID, VARIANT* pArguments, UINT nCount);

    // Connects to the control's default source interface; FALSE when it
    // has none (the control then works without events).
    BOOL Connect(IUnknown* pControl);
    // Keeps the connection a control made itself (QuickActivate) so that
    // Disconnect can end it.
    void Adopt(IUnknown* pControl, DWORD dwCookie);
    void Disconnect();
    // The control's default source interface; IID_NULL when it has none.
    static IID FindEventsIID(IUnknown* pControl);
    const IID& GetEventsIID() const { return m_iidEvents; }
    // The interface identifier the sink answers besides IDispatch.
    void SetEventsIID(REFIID riid) { m_iidEvents = riid; }

private:
    VelkEventSink(const VelkEventSink&);
    VelkEventSink& operator=(const VelkEventSink&);

    VelkBaseCtrl* m_pControl;
    VelkWindow* m_pWindow;
    const VelkEventEntry* m_pEntries;
    int m_nEntries;
    IConnectionPoint* m_pConnectionPoint;
    DWORD m_dwCookie;
    IID m_iidEvents;
};

#endif
