// The walker's library interface over the system's type information: every
// failing call answers nothing, and the walker names the failure.
#pragma once

#include "TypeLibrarySource.h"

#include "ComPtr.h"

#include <oaidl.h>

namespace velkast::libsift {

// Holds its own reference to the library, so it can outlive the pointer it was made from. The
// ComTypeInfo objects it hands out hold theirs and do not point back to it.
class ComTypeLibrary : public TypeLibrarySource {
public:
    explicit ComTypeLibrary(com::ComPtr<ITypeLib> library) : library_(std::move(library)) {}

    int TypeInfoCount() override;
    std::unique_ptr<TypeInfoSource> TypeInfo(int index) override;
    std::unique_ptr<TypeInfoSource> TypeInfoOfGuid(const Guid& guid) override;
    std::optional<TypeKind> TypeInfoKind(int index) override;
    std::optional<Documentation> LibraryDocumentation() override;

private:
    com::ComPtr<ITypeLib> library_;
};

// One type, reached from ComTypeLibrary or from another type through Referenced. Results are
// copied into plain values, so they stay valid after this object is gone; a TypeReference, though,
// can be resolved only through the type that gave it.
class ComTypeInfo : public TypeInfoSource {
public:
    explicit ComTypeInfo(com::ComPtr<ITypeInfo> info) : info_(std::move(info)) {}

    std::optional<TypeAttributes> Attributes() override;
    std::optional<Documentation> DocumentationOf(MemberId member) override;
    std::optional<FunctionDescription> Function(int index) override;
    std::optional<VariableDescription> Variable(int index) override;
    std::optional<std::vector<std::string>> Names(MemberId member, int maxNames) override;
    std::optional<int> ImplementedTypeFlags(int index) override;
    std::optional<TypeReference> ImplementedType(int index) override;
    std::unique_ptr<TypeInfoSource> Referenced(TypeReference reference) override;
    // index receives this type's position in the returned library.
    std::unique_ptr<TypeLibrarySource> ContainingLibrary(int& index) override;

private:
    com::ComPtr<ITypeInfo> info_;
};

// The fields of a GUID, both ways.
Guid GuidOf(const GUID& guid);
GUID SystemGuidOf(const Guid& guid);

} // namespace velkast::libsift
