/*
 * Builds a small type library in memory from fixed values. The helpers make type descriptions,
 * parameters, functions and constants, and SampleLibrary assembles them type by type. Types refer
 * to one another by SampleType index, not by pointer, so one may name another that is added later.
 * This holds only while the types are added in the order of that enum. Both halves of the dual
 * interface take their own members from FooFunctions, which keeps the two in step.
 */
#include "SampleLibrary.h"

namespace velkast::libsift::model {

namespace {

TypeDescription Plain(std::uint16_t vt)
{
    return {vt, nullptr, 0};
}

// The pointed-to type moves into a shared constant object, so copies of the description share it.
// For a pointer to a user type the reference sits in the inner description, and the outer one
// keeps 0.
TypeDescription PointerTo(TypeDescription pointed)
{
    return {vt::Pointer, std::make_shared<const TypeDescription>(std::move(pointed)), 0};
}

TypeDescription UserType(TypeReference reference)
{
    return {vt::UserDefined, nullptr, reference};
}

ElementDescription Element(TypeDescription type, std::uint16_t flags = 0)
{
    return {std::move(type), flags, {}};
}

// Numbers and strings both arrive as text, so isString tells them apart: "5" comes with false,
// "abc" with true.
ElementDescription WithDefault(TypeDescription type, bool isString, std::string text)
{
    return {std::move(type), static_cast<std::uint16_t>(1 | ParamOptional | ParamHasDefault), {isString, text}};
}

ModelType TypeOf(TypeKind kind, std::uint32_t guid, std::string name, std::uint16_t flags = 0)
{
    ModelType type;
    type.attributes.kind = static_cast<int>(kind);
    type.attributes.guid = NumberedGuid(guid);
    type.attributes.typeFlags = flags;
    type.doc.name = std::move(name);
    return type;
}

// The result starts as void and optionalCount is not derived from the parameters' flags; callers
// that need other values set them on the returned function.
ModelFunction Function(MemberId id, std::string name, int invokeKind, int offset,
                       std::vector<ElementDescription> parameters, std::vector<std::string> names)
{
    ModelFunction function;
    function.description.memberId = id;
    function.description.invokeKind = invokeKind;
    function.description.vtableOffset = offset;
    function.description.result = Element(Plain(24)); // void
    function.description.parameters = std::move(parameters);
    function.doc.name = name;
    // The function's own name goes first, so parameter n, counted from 1, has its name at index n.
    // The list may be shorter than the parameters: Open ends with two names for four parameters,
    // which leaves the last three unnamed.
    names.insert(names.begin(), name);
    function.names = std::move(names);
    return function;
}

ModelVariable Constant(MemberId id, std::string name, std::uint16_t vt, std::int64_t value)
{
    ModelVariable variable;
    variable.description.memberId = id;
    variable.description.kind = static_cast<int>(VariableKind::Constant);
    variable.description.constant = {vt, value, std::nullopt};
    variable.doc.name = std::move(name);
    return variable;
}

// The dual interface's members, in both halves: the dispatch half starts
// with IUnknown's and IDispatch's seven, which the document leaves out.
std::vector<ModelFunction> FooFunctions(bool dispatchHalf)
{
    std::vector<ModelFunction> functions;
    if (dispatchHalf) {
        const char* const base[] = {"QueryInterface", "AddRef", "Release", "GetTypeInfoCount", "GetTypeInfo",
                                    "GetIDsOfNames", "Invoke"};
        // Seven members with ids 0x60000000 to 0x60000006 come before the interface's own, so in
        // the dispatch half Open is at index 7 and in the other half at index 0.
        for (int i = 0; i < 7; ++i)
            functions.push_back(Function(0x60000000 + i, base[i], 1, 8 * i, {}, {}));
    }
    ModelFunction open = Function(1, "Open", 1, 28,
                                  {Element(Plain(vt::BStr), 1), Element(Plain(vt::Variant), 1 | ParamOptional),
                                   Element(PointerTo(Plain(3)), ParamOut),
                                   Element(PointerTo(UserType(SamplePoint)), ParamOut | ParamReturnValue)},
                                  {"path \"main\""});
    open.description.optionalCount = 1;
    // The markup characters here, like the quotes in the parameter name above, must be escaped
    // when they are written as XML.
    open.doc.description = "Opens a < b & c";
    open.doc.helpContext = 0xFFFFFFFF;
    functions.push_back(open);
    functions.push_back(Function(2, "Caption", 4, 36, {Element(Plain(vt::BStr), 1)}, {}));
    // All eight parameters are optional, but only the last four carry a default. Those cover a
    // number and a string, each once in a variant and once in a plain type, and "x<y" adds a
    // default that needs escaping.
    ModelFunction defaults = Function(
        3, "Defaults", 1, 44,
        {Element(Plain(vt::BStr), 1 | ParamOptional), Element(PointerTo(Plain(vt::Variant)), 1 | ParamOptional),
         Element(PointerTo(Plain(3)), 1 | ParamOptional), Element(Plain(3), 1 | ParamOptional),
         WithDefault(Plain(3), false, "5"), WithDefault(Plain(vt::Variant), false, "7"),
         WithDefault(Plain(vt::Variant), true, "abc"), WithDefault(Plain(vt::BStr), true, "x<y")},
        {"text", "value", "count", "size", "five", "seven", "letters", "bracket"});
    defaults.description.optionalCount = 8;
    functions.push_back(defaults);
    // This member has a negative id, and its result is a user type in place of the void that
    // Function sets.
    ModelFunction shapes = Function(-4, "_NewEnum", 2, 52, {}, {});
    shapes.description.result = Element(UserType(SampleShapes));
    shapes.description.functionFlags = 0x40;
    functions.push_back(shapes);
    // The parameters refer to a coclass, a coclass without a default interface, an enum and an
    // alias, then carry the array and by-reference flags directly on the type with no pointed-to
    // description. Only the first of the six has a name.
    functions.push_back(Function(5, "Draw", 1, 60,
                                 {Element(UserType(SampleFoo), 1), Element(UserType(SampleNothing), 1),
                                  Element(UserType(SampleColors), 1), Element(UserType(SampleHandle), 1),
                                  Element({vt::ArrayFlag | vt::BStr, nullptr, 0}, 1),
                                  Element({vt::ByReferenceFlag | vt::Variant, nullptr, 0}, 1)},
                                 {"foo"}));
    return functions;
}

} // namespace

// Only the first field varies, so equal numbers give equal GUIDs. Both halves of IFoo pass 0x200
// and so share one.
Guid NumberedGuid(std::uint32_t number)
{
    return {number, 0x1234, 0x5678, {0x9A, 0xBC, 0xDE, 0xF0, 0x01, 0x02, 0x03, 0x04}};
}

ModelTypeLibrary SampleLibrary()
{
    ModelTypeLibrary library;
    library.doc = {"Sample", "Sample & Co. <types>", "sample.chm", 7};

    ModelType colors = TypeOf(TypeKind::Enum, 0x100, "Colors");
    colors.variables.push_back(Constant(0x40000000, "Red", 3, 0));
    colors.variables.push_back(Constant(0x40000001, "None", 3, -1));
    // As 64-bit values this and the -1 above stay distinct, 4294967295 against -1, though their
    // low 32 bits are the same.
    colors.variables.push_back(Constant(0x40000002, "Wide", 19, 0xFFFFFFFFLL));
    library.Add(colors);

    ModelType fooDispatch = TypeOf(TypeKind::Dispatch, 0x200, "IFoo", TypeFlagDual | 0x1000);
    fooDispatch.attributes.vtableSize = 56;
    fooDispatch.attributes.alignment = 8;
    fooDispatch.doc.description = "Caf\xC3\xA9 au lait";
    // The index is valid before its type exists, because the vtable half is added further down.
    fooDispatch.vtableInterface = SampleFooInterface;
    fooDispatch.implemented.push_back({0, SampleIDispatch});
    fooDispatch.functions = FooFunctions(true);
    // A property held as a variable, beside those that are functions.
    ModelVariable visible;
    visible.description.memberId = 9;
    visible.description.kind = static_cast<int>(VariableKind::Dispatch);
    visible.description.element = Element(Plain(11));
    visible.doc.name = "Visible";
    fooDispatch.variables.push_back(visible);
    library.Add(fooDispatch);

    ModelType events = TypeOf(TypeKind::Dispatch, 0x300, "DFooEvents", 0x1000);
    events.functions.push_back(Function(1, "Changed", 1, 0, {Element(UserType(SamplePoint), 1)}, {"where"}));
    library.Add(events);

    ModelType foo = TypeOf(TypeKind::Coclass, 0x400, "Foo", 2);
    // The coclass names the dispatch half of IFoo, not the vtable half. Both entries carry flag 1,
    // so only ImplTypeFlagSource sets the event interface apart.
    foo.implemented.push_back({1, SampleFooDispatch});
    foo.implemented.push_back({1 | ImplTypeFlagSource, SampleEvents});
    library.Add(foo);

    ModelType point = TypeOf(TypeKind::Record, 0x500, "Point");
    ModelVariable x;
    x.description.memberId = 0x40000000;
    x.description.kind = static_cast<int>(VariableKind::PerInstance);
    x.description.instanceOffset = 4;
    x.description.element = Element(Plain(3));
    x.doc.name = "x";
    point.variables.push_back(x);
    library.Add(point);

    ModelType handle = TypeOf(TypeKind::Alias, 0x600, "HANDLE_T");
    // An alias has no members; its target, here a pointer to void, is kept in the attributes.
    handle.attributes.aliased = PointerTo(Plain(24));
    library.Add(handle);

    ModelType shapes = TypeOf(TypeKind::Interface, 0x700, "IShapes");
    shapes.implemented.push_back({0, SampleFooInterface});
    // Offset 104 equals the vtableSize given to the base interface below, so Area starts where the
    // base's table ends. Change the two together.
    shapes.functions.push_back(Function(1, "Area", 1, 104, {Element(UserType(SamplePoint), 1)}, {"corner"}));
    library.Add(shapes);

    // A coclass that implements only an event source: it has no default
    // interface to stand for it.
    ModelType nothing = TypeOf(TypeKind::Coclass, 0x800, "Nothing");
    nothing.implemented.push_back({ImplTypeFlagSource, SampleEvents});
    library.Add(nothing);

    ModelType fooInterface = TypeOf(TypeKind::Interface, 0x200, "IFoo", TypeFlagDual | 0x1000 | 0x80);
    fooInterface.attributes.vtableSize = 104;
    fooInterface.attributes.alignment = 8;
    fooInterface.implemented.push_back({0, SampleIDispatch});
    // Without the seven base members, which only the dispatch half lists.
    fooInterface.functions = FooFunctions(false);
    library.Add(fooInterface);

    ModelType dispatch = TypeOf(TypeKind::Interface, 0x00020400, "IDispatch");
    // Replaces the numbered GUID from TypeOf with IDispatch's real one, whose tail differs from
    // the one NumberedGuid gives.
    dispatch.attributes.guid = {0x00020400, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
    library.Add(dispatch);

    // SampleFooInterface is 8, so indexes 0 to 7 are listed, and 8 and 9 are reached only by
    // reference. A new listed type must go before it, both in the enum and in the order of adding.
    library.listedCount = SampleFooInterface;
    return library;
}

} // namespace velkast::libsift::model
