// Enumerations of the design surface read through a collector object.
#include "SurfaceEnumeration.h"

#include "clsEnumeratorObject.h"

namespace cbuilder::codegen {

std::vector<designpad::EnumeratedEntry> EnumeratedBy(win::DispatchDriver& object,
                                                            const wchar_t* enumMember, long count)
{
    auto enumerator = designpad::win::clsEnumeratorObject::Create();
    const designpad::clsEnumerator& entries = enumerator->Entries();
    // Room is made before the surface sees the collector. The count is narrowed to short, so it
    // has to stay within 32767.
    enumerator->Entries().StartPropertyEnumeration(static_cast<short>(count));
    win::CallMember(object, enumMember, {win::Variant(static_cast<IDispatch*>(enumerator.Get()))});
    std::vector<designpad::EnumeratedEntry> found;
    // Entries start at 1 and GetCount is one past the last: a count of 4 yields entries 1, 2 and
    // 3.
    for (long index = 1; index < entries.GetCount(); ++index)
        found.push_back({entries.GetName(index), entries.GetValue(index), entries.GetDispid(index)});
    return found;
}

} // namespace cbuilder::codegen
