/*
 * Answers questions about a whole type library by passing them to ITypeLib and turning the results
 * into plain values. Types found by index or by GUID come back as new ComTypeInfo objects, each
 * owning its own interface reference. A failed call becomes a null pointer or an empty optional,
 * and GUIDs pass through the two field-by-field converters.
 */
#include "ComTypeLibrary.h"

#include "Utf8Text.h"

#include <cstring>

namespace velkast::libsift {

Guid GuidOf(const GUID& guid)
{
    Guid fields;
    fields.data1 = guid.Data1;
    fields.data2 = guid.Data2;
    fields.data3 = guid.Data3;
    // data4 is a plain run of eight bytes, so it has no byte order to convert.
    std::memcpy(fields.data4.data(), guid.Data4, 8);
    return fields;
}

GUID SystemGuidOf(const Guid& fields)
{
    GUID guid;
    guid.Data1 = fields.data1;
    guid.Data2 = fields.data2;
    guid.Data3 = fields.data3;
    std::memcpy(guid.Data4, fields.data4.data(), 8);
    return guid;
}

int ComTypeLibrary::TypeInfoCount()
{
    return static_cast<int>(library_->GetTypeInfoCount());
}

std::unique_ptr<TypeInfoSource> ComTypeLibrary::TypeInfo(int index)
{
    com::ComPtr<ITypeInfo> info;
    if (FAILED(library_->GetTypeInfo(static_cast<UINT>(index), info.Receive())) || !info)
        return nullptr;
    return std::make_unique<ComTypeInfo>(std::move(info));
}

std::unique_ptr<TypeInfoSource> ComTypeLibrary::TypeInfoOfGuid(const Guid& guid)
{
    com::ComPtr<ITypeInfo> info;
    if (FAILED(library_->GetTypeInfoOfGuid(SystemGuidOf(guid), info.Receive())) || !info)
        return nullptr;
    return std::make_unique<ComTypeInfo>(std::move(info));
}

// Reads the kind straight from the library, without creating a ComTypeInfo for the type.
std::optional<TypeKind> ComTypeLibrary::TypeInfoKind(int index)
{
    TYPEKIND kind = TKIND_MAX;
    if (FAILED(library_->GetTypeInfoType(static_cast<UINT>(index), &kind)))
        return std::nullopt;
    return static_cast<TypeKind>(kind);
}

std::optional<Documentation> ComTypeLibrary::LibraryDocumentation()
{
    BSTR name = nullptr, description = nullptr, helpFile = nullptr;
    DWORD helpContext = 0;
    // Index -1 asks for the documentation of the library itself instead of one of its types.
    if (FAILED(library_->GetDocumentation(-1, &name, &description, &helpContext, &helpFile)))
        return std::nullopt;
    return Documentation {TakeUtf8(name), TakeUtf8(description), TakeUtf8(helpFile), helpContext};
}

} // namespace velkast::libsift
