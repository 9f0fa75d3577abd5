// One enumeration of a design surface's objects, properties, events or
// values through the enumeration callback object: started with the number
// of items about to come, run by the surface calling the object back by
// name, and read by index from 1.
#pragma once

#include "ComPtr.h"

#include <oaidl.h>

#include <string>

namespace velkast::documents {

class PropertyEnumeration {
public:
    explicit PropertyEnumeration(long capacity);

    // The callback object the surface's enumeration method is given.
    IDispatch* Callback() const { return enumerator_.Get(); }
    // How many entries the enumeration stored.
    long Count() const;
    std::wstring GetName(long index) const;
    std::wstring GetValue(long index) const;
    // Entries whose name does not begin with "___", the surface's hidden ones.
    long CountWithoutUnderscore() const;

private:
    com::ComPtr<IDispatch> enumerator_;
};

// Whether a property name is one the surface keeps hidden ("___CClass").
bool IsHiddenPropertyName(const std::wstring& name);

}
