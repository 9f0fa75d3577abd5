/*
 * Answers the type-library reading calls from an in-memory list of types, so that walker code can
 * run with no real library and meet failures at chosen points. The library hands out small type
 * objects that hold only a reference to it and an index, and these look their type up again at
 * each call. Failures come from two places: the library's own sets and flag, and the set of
 * failing calls kept in each type. A type reference is a plain index, so moving between types ends
 * in the same bounds-checked lookup. The library must outlive the objects it hands out.
 */
#include "ModelTypeLibrary.h"

namespace velkast::libsift::model {

namespace {

class ModelTypeInfo : public TypeInfoSource {
public:
    ModelTypeInfo(ModelTypeLibrary& library, int index) : library_(library), index_(index) {}

    std::optional<TypeAttributes> Attributes() override
    {
        if (Fails(Call::Attributes))
            return std::nullopt;
        return Type().attributes;
    }

    // A member id is looked for among the functions first, then the variables. The first match
    // decides, even when its documentation is set to fail.
    std::optional<Documentation> DocumentationOf(MemberId member) override
    {
        if (Fails(Call::Documentation))
            return std::nullopt;
        if (member == MemberIdNone)
            return Type().doc;
        for (const ModelFunction& function : Type().functions)
            if (function.description.memberId == member)
                return function.documentationFails ? std::nullopt : std::optional(function.doc);
        for (const ModelVariable& variable : Type().variables)
            if (variable.description.memberId == member)
                return variable.documentationFails ? std::nullopt : std::optional(variable.doc);
        return std::nullopt;
    }

    std::optional<FunctionDescription> Function(int index) override
    {
        // The bound is the list's size, not the count in the attributes, so a count set too high
        // gives a failed read, not one past the end.
        if (Fails(Call::Function) || index < 0 || index >= static_cast<int>(Type().functions.size()))
            return std::nullopt;
        return Type().functions[index].description;
    }

    std::optional<VariableDescription> Variable(int index) override
    {
        if (Fails(Call::Variable) || index < 0 || index >= static_cast<int>(Type().variables.size()))
            return std::nullopt;
        return Type().variables[index].description;
    }

    std::optional<std::vector<std::string>> Names(MemberId member, int maxNames) override
    {
        if (Fails(Call::Names))
            return std::nullopt;
        for (const ModelFunction& function : Type().functions) {
            if (function.description.memberId != member)
                continue;
            std::vector<std::string> names = function.names;
            // The function's own name comes first, so the cut drops trailing parameter names: with
            // three names and a maxNames of 1, only the function's name is left.
            if (static_cast<int>(names.size()) > maxNames)
                names.resize(maxNames);
            return names;
        }
        return std::nullopt;
    }

    std::optional<int> ImplementedTypeFlags(int index) override
    {
        if (Fails(Call::ImplTypeFlags) || index < 0 || index >= static_cast<int>(Type().implemented.size()))
            return std::nullopt;
        return Type().implemented[index].flags;
    }

    std::optional<TypeReference> ImplementedType(int index) override
    {
        if (Fails(Call::ImplType))
            return std::nullopt;
        // Index -1 is no position in the list, so it must be answered before the range check,
        // which would refuse it.
        if (index == -1)
            return Type().vtableInterface;
        if (index < 0 || index >= static_cast<int>(Type().implemented.size()))
            return std::nullopt;
        return Type().implemented[index].reference;
    }

    std::unique_ptr<TypeInfoSource> Referenced(TypeReference reference) override
    {
        if (Fails(Call::Referenced))
            return nullptr;
        // InfoAt passes by failingTypeInfo, so a type that cannot be had by index can still be
        // reached by reference. A reference past the end, such as 99 in a short list, gives null.
        return library_.InfoAt(static_cast<int>(reference));
    }

    std::unique_ptr<TypeLibrarySource> ContainingLibrary(int& index) override
    {
        if (Fails(Call::Library))
            return nullptr;
        // Written only on success; after a failure the caller's index keeps its old value.
        index = index_;
        // The caller owns and destroys what it gets, while the model belongs to the test, so this
        // forwards to the model without owning it.
        struct Borrowed : TypeLibrarySource {
            explicit Borrowed(ModelTypeLibrary& of) : library(of) {}
            int TypeInfoCount() override { return library.TypeInfoCount(); }
            std::unique_ptr<TypeInfoSource> TypeInfo(int at) override { return library.TypeInfo(at); }
            std::unique_ptr<TypeInfoSource> TypeInfoOfGuid(const Guid& guid) override
            {
                return library.TypeInfoOfGuid(guid);
            }
            std::optional<TypeKind> TypeInfoKind(int at) override { return library.TypeInfoKind(at); }
            std::optional<Documentation> LibraryDocumentation() override { return library.LibraryDocumentation(); }
            ModelTypeLibrary& library;
        };
        return std::make_unique<Borrowed>(library_);
    }

private:
    const ModelType& Type() const { return library_.types[index_]; }
    bool Fails(Call call) const { return Type().failing.count(call) != 0; }

    ModelTypeLibrary& library_;
    int index_;
};

} // namespace

TypeReference ModelTypeLibrary::Add(ModelType type)
{
    types.push_back(std::move(type));
    // Recounts the types added earlier too, so counts that a test sets apart from the lists must
    // be set after the last Add.
    CountMembers();
    return static_cast<TypeReference>(types.size() - 1);
}

void ModelTypeLibrary::CountMembers()
{
    for (ModelType& type : types) {
        type.attributes.functionCount = static_cast<int>(type.functions.size());
        type.attributes.variableCount = static_cast<int>(type.variables.size());
        type.attributes.implementedCount = static_cast<int>(type.implemented.size());
    }
}

int ModelTypeLibrary::TypeInfoCount()
{
    // A negative listedCount means no limit; 0 lists no types at all.
    return listedCount >= 0 ? listedCount : static_cast<int>(types.size());
}

std::unique_ptr<TypeInfoSource> ModelTypeLibrary::InfoAt(int index)
{
    if (index < 0 || index >= static_cast<int>(types.size()))
        return nullptr;
    return std::make_unique<ModelTypeInfo>(*this, index);
}

std::unique_ptr<TypeInfoSource> ModelTypeLibrary::TypeInfo(int index)
{
    if (failingTypeInfo.count(index))
        return nullptr;
    return InfoAt(index);
}

std::unique_ptr<TypeInfoSource> ModelTypeLibrary::TypeInfoOfGuid(const Guid& guid)
{
    // Types left out of the count are searched as well, and the first of several with the same
    // GUID wins.
    for (size_t index = 0; index < types.size(); ++index)
        if (types[index].attributes.guid == guid)
            return InfoAt(static_cast<int>(index));
    return nullptr;
}

std::optional<TypeKind> ModelTypeLibrary::TypeInfoKind(int index)
{
    if (failingKind.count(index) || index < 0 || index >= static_cast<int>(types.size()))
        return std::nullopt;
    // Read straight from the stored type, so a type whose Attributes call fails still tells its
    // kind here.
    return static_cast<TypeKind>(types[index].attributes.kind);
}

std::optional<Documentation> ModelTypeLibrary::LibraryDocumentation()
{
    if (failDocumentation)
        return std::nullopt;
    return doc;
}

} // namespace velkast::libsift::model
