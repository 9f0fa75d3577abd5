// EnumDriver: calls one member of a client's enumeration object by name,
// once per item, for the enumerating members of IControls and IProperties.
// A False answer or any failure of the call ends the enumeration; the
// failure never reaches the client of the enumerating member.
#pragma once

#include "DispatchDriver.h"

#include <string>

namespace designpad::win {

class EnumDriver {
public:
    explicit EnumDriver(IDispatch* object)
        : object_(object)
    {
    }

    // True when the object has the member; later calls go to it.
    bool SetMember(const wchar_t* name);

    bool Call(const std::string& first, const std::string& second);
    bool Call(const std::string& first, const std::string& second, long number);
    bool Call(long sequence, const std::string& name, long type, const std::string& enumName);

private:
    bool Answer(std::initializer_list<velkast::com::Variant> arguments);

    velkast::com::DispatchDriver object_;
    std::wstring member_;
};

} // namespace designpad::win
