// Enumerations through the enumeration callback object, called by name as
// the surface calls it.
#include "PropertyEnumeration.h"

#include "clsEnumerator.h"

#include "LateBound.h"

namespace velkast::documents {

PropertyEnumeration::PropertyEnumeration(long capacity) : enumerator_(codegen::NewEnumerator())
{
    shell::CallMember(enumerator_.Get(), L"StartPropertyEnumeration", {com::Variant(static_cast<short>(capacity))});
}

long PropertyEnumeration::Count() const
{
    return shell::LongOf(shell::CallMember(enumerator_.Get(), L"GetCount")) - 1;
}

std::wstring PropertyEnumeration::GetName(long index) const
{
    return shell::TextOf(shell::CallMember(enumerator_.Get(), L"GetName", {com::Variant(index)}));
}

std::wstring PropertyEnumeration::GetValue(long index) const
{
    return shell::TextOf(shell::CallMember(enumerator_.Get(), L"GetValue", {com::Variant(index)}));
}

long PropertyEnumeration::CountWithoutUnderscore() const
{
    return shell::LongOf(shell::CallMember(enumerator_.Get(), L"CountWithoutUnderscore"));
}

bool IsHiddenPropertyName(const std::wstring& name)
{
    return name.rfind(L"___", 0) == 0;
}

}
