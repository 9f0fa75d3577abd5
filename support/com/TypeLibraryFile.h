// A type library read from a file with the system's loader, registering
// nothing (a .tlb, or the TYPELIB resource of a module read as data): its
// name and identity, the kind, name and GUID of each of its type
// descriptions, and of each the members' names, ids and invoke kinds.
#pragma once

#include "ComPtr.h"

#include <oaidl.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velkast::com {

struct TypeLibraryMember {
    std::wstring name;
    MEMBERID memberId = 0;
    INVOKEKIND invokeKind = INVOKE_FUNC;
};

// "{" + 8-4-4-4-12 upper-case hexadecimal digits + "}".
std::wstring RegistryFormOf(const GUID& guid);

// -1 when the type information cannot tell.
long TypeKindOf(ITypeInfo& info);
std::wstring TypeNameOf(ITypeInfo& info);
std::wstring TypeGuidOf(ITypeInfo& info);
// The function at an index of a type description; nothing outside them.
std::optional<TypeLibraryMember> MemberOf(ITypeInfo& info, UINT index);
// The functions of a type description, in its order (a dual interface's
// dispatch view lists those it inherits first).
std::vector<TypeLibraryMember> MembersOf(ITypeInfo& info);

class TypeLibraryFile {
public:
    // The library in the file; null when the file holds none.
    static std::unique_ptr<TypeLibraryFile> Open(const std::wstring& path);

    explicit TypeLibraryFile(ComPtr<ITypeLib> library) : library_(std::move(library)) {}

    std::wstring Name() const;
    std::wstring Guid() const;
    long TypeInfoCount() const;
    // Null when the library cannot give it.
    ComPtr<ITypeInfo> TypeInfo(long index) const;

    ITypeLib* Library() const { return library_.Get(); }

private:
    ComPtr<ITypeLib> library_;
};

} // namespace velkast::com
