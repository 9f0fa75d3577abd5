// One enumeration of a design surface's objects, properties, events or
// values through the enumeration callback object: started with the number
// of items about to come, run by the surface calling the object back by
// name, and read by index from 1.
#pragma once

#include "clsEnumeratorObject.h"

#include <string>

namespace velkast::documents {

class PropertyEnumeration {
public:
    explicit PropertyEnumeration(long capacity);

    // The callback object the surface's enumeration method is given.
    IDispatch* Callback() const { return object_.Get(); }
    // How many entries the enumeration stored.
    long Count() const { return entries().GetCount() - 1; }
    std::wstring GetName(long index) const { return entries().GetName(index); }
    std::wstring GetValue(long index) const { return entries().GetValue(index); }
    // Entries whose name does not begin with "___", the surface's hidden ones.
    long CountWithoutUnderscore() const { return entries().CountWithoutUnderscore(); }

private:
    const designpad::clsEnumerator& entries() const { return object_->Entries(); }

    com::ComPtr<designpad::win::clsEnumeratorObject> object_;
};

// Whether a property name is one the surface keeps hidden ("___CClass").
bool IsHiddenPropertyName(const std::wstring& name);

}
