// ControlTypeInfo: the walk of an ActiveX control's own type information
// that fills the property and event tables of its property set, maps its
// automation types to the property type codes, and lists the parameters of
// one of its events. Nothing of the control is called but its class info.
#pragma once

#include "ComPtr.h"

#include "PropertyEntry.h"
#include "PropertyObject.h"

#include <oaidl.h>

#include <optional>
#include <string>

namespace designpad::win {

class ControlTypeInfo {
public:
    // A walk over the class information of control (its IProvideClassInfo).
    explicit ControlTypeInfo(IUnknown* control)
        : control_(control)
    {
    }

    // Fills the tables from the coclass clsid: properties from its dispatch
    // interfaces, events from its source interface. E_FAIL when the control
    // gives no class information or clsid is no class of its library.
    HRESULT ReadTypeInfo(const CLSID& clsid, EntryTable& properties, EntryTable& events);
    // Calls back once per parameter of the event with that DISPID.
    HRESULT ReadTypeInfo(const CLSID& clsid, DISPID filter, const EventParamCallback& callback);

    // The property code of a member's type: a few stock DISPIDs have fixed
    // codes, the rest follow the type; -1 when the type does not resolve.
    std::int32_t TypeOfMember(ITypeInfo& owner, const TYPEDESC& type, DISPID dispid);
    // The code of a type: automation base types as they are, pointers by the
    // type pointed to with the pointer depth in the high word, user types
    // by their name; -1 for anything else.
    std::int32_t TypeOfDesc(ITypeInfo& owner, const TYPEDESC& type);
    // The code of a user-defined type, by its name: the OLE colour, font,
    // picture and position types, and 518 (enumeration) for any other.
    std::int32_t TypeOfUserType(ITypeInfo& owner, HREFTYPE reference);

private:
    enum class Mode { property, event };
    struct Walk {
        EntryTable* properties = nullptr;
        EntryTable* events = nullptr;
        std::optional<DISPID> filter;
        const EventParamCallback* callback = nullptr;
    };

    HRESULT ReadCoclass(const CLSID& clsid, const Walk& walk);
    void ReadInterface(ITypeInfo& coclass, UINT index, const Walk& walk);
    void AddFunction(ITypeInfo& info, UINT index, Mode mode, const Walk& walk);
    void AddProperty(ITypeInfo& info, const FUNCDESC& function, EntryTable& table);
    void AddEvent(ITypeInfo& info, const FUNCDESC& function, const Walk& walk);
    void EnumEventParameters(ITypeInfo& info, const FUNCDESC& function, const EventParamCallback& callback);
    void AddVariable(ITypeInfo& info, UINT index, EntryTable& table);

    IUnknown* control_;
    // The reference of the last user-defined type met, and the name of the
    // last enumeration type met.
    HREFTYPE lastUserType_ = 0;
    std::string lastEnumName_;
};

} // namespace designpad::win
