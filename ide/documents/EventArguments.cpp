// Reading control events' arguments and making add-in events' arguments.
#include "EventArguments.h"

#include "SafeArray.h"

#include <cstdint>

namespace velkast::documents {

// Reads the arguments of a control event and packs values for add-ins into variants. Argument
// turns the declared order into the reversed storage order: with cArgs 3, index 0 reads rgvarg[2].
// The index must be below cArgs, as nothing here checks it.
const VARIANT& Argument(const DISPPARAMS& arguments, UINT index)
{
    return arguments.rgvarg[arguments.cArgs - 1 - index];
}

com::Variant ArgumentValue(const DISPPARAMS& arguments, UINT index)
{
    com::Variant value;
    VariantCopyInd(value.Receive(), const_cast<VARIANT*>(&Argument(arguments, index)));
    return value;
}

com::Variant ObjectArray(std::initializer_list<IDispatch*> objects)
{
    com::SafeArray array(VT_DISPATCH, static_cast<ULONG>(objects.size()));
    LONG index = 0;
    for (IDispatch* object : objects) {
        // SafeArrayPutElement adds its own reference to the object, so the caller keeps the one it
        // holds.
        SafeArrayPutElement(array.Get(), &index, object);
        ++index;
    }
    com::Variant value;
    VARIANT* raw = value.Receive();
    V_VT(raw) = VT_ARRAY | VT_DISPATCH;
    V_ARRAY(raw) = array.Detach();
    return value;
}

com::Variant HandleNumber(const void* handle)
{
    // Keeps the low 32 bits as a signed number, so a handle with bit 31 set comes out negative.
    return com::Variant(static_cast<long>(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(handle))));
}

}
