// Enumerations through the enumeration callback object.
#include "PropertyEnumeration.h"

namespace velkast::documents {

// Creates the callback object and gives its entry store the expected item count, narrowed to
// short, before any enumeration runs.
PropertyEnumeration::PropertyEnumeration(long capacity) : object_(designpad::win::clsEnumeratorObject::Create())
{
    object_->Entries().StartPropertyEnumeration(static_cast<short>(capacity));
}

bool IsHiddenPropertyName(const std::wstring& name)
{
    return name.rfind(L"___", 0) == 0;
}

}
