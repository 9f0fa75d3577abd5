// ControlClassInfo: what the framework needs to know of one control class:
// its identities, its OLE status bits, its property-set version and which
// stock properties it keeps in its persisted state.
#pragma once

#include <windows.h>
#include <ole2.h>

namespace velkast::activex {

// Stock properties that a control exchanges with its persisted state, in
// this order, ahead of its own properties.
enum StockPersistence : unsigned {
    PersistNoStock = 0,
    PersistFont = 1,
    PersistForeColor = 2,
    PersistBackColor = 4,
};

// A property-set version: major in the high word, minor in the low word.
constexpr DWORD PropertyVersion(WORD major, WORD minor)
{
    return (static_cast<DWORD>(major) << 16) | minor;
}

struct ControlClassInfo {
    const CLSID* clsid = nullptr;
    // The public dispinterface (type library resource 1) that callers see.
    const IID* dispatchId = nullptr;
    // The default source dispinterface of the control's events.
    const IID* eventsId = nullptr;
    // The hidden dual twin of the dispinterface (type library resource 2),
    // whose vtable the control's C++ class implements.
    const IID* dualId = nullptr;
    // The name that error information gives as its source.
    const wchar_t* progId = L"";
    DWORD miscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT |
                       OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_SETCLIENTSITEFIRST;
    DWORD propertyVersion = PropertyVersion(1, 0);
    unsigned persistedStock = PersistFont | PersistForeColor | PersistBackColor;
    // Drawn centred on the control when it draws without a window of its own.
    const wchar_t* placeholderCaption = L"";
};

} // namespace velkast::activex
