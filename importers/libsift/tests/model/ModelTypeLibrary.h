// A type library built by hand, for the walker's tests and fuzzer: types
// with their descriptions, names and references, and calls made to fail as
// a damaged library's would.
#pragma once

#include "TypeLibrarySource.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace velkast::libsift::model {

// The calls of a type that can be made to fail.
enum class Call {
    Attributes,
    Documentation,
    Function,
    Variable,
    Names,
    ImplTypeFlags,
    ImplType,
    Referenced,
    Library,
};

struct ModelFunction {
    FunctionDescription description;
    Documentation doc;
    // The function's name, then its parameters' (fewer when some have none).
    std::vector<std::string> names;
    bool documentationFails = false;
};

struct ModelVariable {
    VariableDescription description;
    Documentation doc;
    bool documentationFails = false;
};

struct ModelImplemented {
    int flags = 0;
    // Index of the implemented type in the library.
    TypeReference reference = 0;
};

struct ModelType {
    TypeAttributes attributes;
    Documentation doc;
    std::vector<ModelFunction> functions;
    std::vector<ModelVariable> variables;
    std::vector<ModelImplemented> implemented;
    // A dual dispinterface's vtable interface (implemented type -1).
    TypeReference vtableInterface = 0;
    std::set<Call> failing;
};

// A type reference is the index of the type in the library; the counts of
// the attributes follow the type's lists unless a test sets them apart.
class ModelTypeLibrary : public TypeLibrarySource {
public:
    Documentation doc;
    std::vector<ModelType> types;
    bool failDocumentation = false;
    // Indexes whose type info, or whose kind, cannot be had.
    std::set<int> failingTypeInfo;
    std::set<int> failingKind;
    // Types beyond this count are left out of TypeInfoCount (they stand only
    // as referenced types, as the imported types of another library do).
    int listedCount = -1;

    // Adds a type and answers its reference; its counts follow its lists.
    TypeReference Add(ModelType type);
    // Sets every type's counts from its lists.
    void CountMembers();

    int TypeInfoCount() override;
    std::unique_ptr<TypeInfoSource> TypeInfo(int index) override;
    std::unique_ptr<TypeInfoSource> TypeInfoOfGuid(const Guid& guid) override;
    std::optional<TypeKind> TypeInfoKind(int index) override;
    std::optional<Documentation> LibraryDocumentation() override;

    std::unique_ptr<TypeInfoSource> InfoAt(int index);
};

} // namespace velkast::libsift::model
