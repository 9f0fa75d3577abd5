// What the type-library walker reads: a small picture of ITypeLib and
// ITypeInfo. On Windows it is the system's type information; in tests and
// fuzzers it is a model built by hand. Every call may fail, as the system's
// may on a damaged library: an empty answer is a failure.
#pragma once

#include "TypeLibraryTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velkast::libsift {

class TypeLibrarySource;

class TypeInfoSource {
public:
    virtual ~TypeInfoSource() = default;

    virtual std::optional<TypeAttributes> Attributes() = 0;
    // The type's own documentation for MemberIdNone, else a member's.
    virtual std::optional<Documentation> DocumentationOf(MemberId member) = 0;
    virtual std::optional<FunctionDescription> Function(int index) = 0;
    virtual std::optional<VariableDescription> Variable(int index) = 0;
    // The member's name first, then its parameters' names, at most maxNames;
    // fewer when some parameters have none.
    virtual std::optional<std::vector<std::string>> Names(MemberId member, int maxNames) = 0;
    virtual std::optional<int> ImplementedTypeFlags(int index) = 0;
    // Index -1 of a dual dispinterface refers to its vtable interface.
    virtual std::optional<TypeReference> ImplementedType(int index) = 0;
    virtual std::unique_ptr<TypeInfoSource> Referenced(TypeReference reference) = 0;
    // The library that holds the type, and the type's index there.
    virtual std::unique_ptr<TypeLibrarySource> ContainingLibrary(int& index) = 0;
};

class TypeLibrarySource {
public:
    virtual ~TypeLibrarySource() = default;

    virtual int TypeInfoCount() = 0;
    virtual std::unique_ptr<TypeInfoSource> TypeInfo(int index) = 0;
    virtual std::unique_ptr<TypeInfoSource> TypeInfoOfGuid(const Guid& guid) = 0;
    virtual std::optional<TypeKind> TypeInfoKind(int index) = 0;
    virtual std::optional<Documentation> LibraryDocumentation() = 0;
};

} // namespace velkast::libsift
