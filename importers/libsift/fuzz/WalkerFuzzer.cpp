// The walker over a library that the input describes: how many types, their
// kinds, members, parameter types, references (also to types that do not
// exist), names, texts and failing reads. The walk must end, never read
// outside what it was given, and always close its document.
#include "ModelTypeLibrary.h"
#include "TypeLibWalker.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace velkast::libsift;
using model::ModelTypeLibrary;

// Hands out the input byte by byte. Past the end it gives zeros, so even an empty input describes
// a library and the counted loops end.
class InputReader {
public:
    InputReader(const std::uint8_t* data, size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    // The result is 0 to limit - 1. A limit of zero or less gives 0 and uses up no byte.
    int Below(int limit) { return limit > 0 ? Byte() % limit : 0; }
    std::uint16_t Word() { return static_cast<std::uint16_t>(Byte() | (Byte() << 8)); }

    // A short text of any bytes, so that escaping sees everything.
    std::string Text()
    {
        std::string text;
        for (int length = Below(6); length > 0; --length)
            text += static_cast<char>(Byte());
        return text;
    }

private:
    const std::uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// Plain types, and types combined with the array and by-reference flags: 0x401D is a by-reference
// user-defined type, and 0x601A a pointer with both flags.
const std::uint16_t InterestingTypes[] = {3, 8, 11, 12, 24, 26, 27, 29, 0x2003, 0x4008, 0x401D, 0x601A, 0xFFFF};

TypeDescription ReadType(InputReader& in, int types, int depth)
{
    TypeDescription type;
    type.vt = InterestingTypes[in.Below(std::size(InterestingTypes))];
    type.reference = static_cast<TypeReference>(in.Below(types + 2));
    // The mask drops the flags, so 0x601A gets a pointed type too. The depth limit ends the
    // recursion after four pointed levels, and a draw of 0 leaves the pointer without a target.
    if ((type.vt & 0x0FFF) == vt::Pointer && depth < 4 && in.Below(4) != 0)
        type.pointed = std::make_shared<const TypeDescription>(ReadType(in, types, depth + 1));
    return type;
}

ElementDescription ReadElement(InputReader& in, int types)
{
    ElementDescription element;
    element.type = ReadType(in, types, 0);
    element.flags = in.Byte();
    element.defaultValue.isString = in.Below(2) != 0;
    // Text left unset stands for a default value whose conversion failed.
    if (in.Below(2))
        element.defaultValue.text = in.Text();
    return element;
}

Documentation ReadDocumentation(InputReader& in)
{
    Documentation doc;
    doc.name = in.Text();
    doc.description = in.Text();
    // Repeats one byte in all four places: 0x80 gives 0x80808080, so contexts with the top bit set
    // occur too.
    doc.helpContext = in.Byte() * 0x01010101u;
    return doc;
}

model::ModelType ReadTypeInfo(InputReader& in, int types)
{
    model::ModelType type;
    // Gives 0 to 9, and 9 is a kind that KindName does not know.
    type.attributes.kind = in.Below(10);
    // Only data1 varies, within a small range, so types can share a GUID and the coclass asked for
    // later can match one.
    type.attributes.guid.data1 = in.Below(types + 1);
    type.attributes.typeFlags = in.Word();
    type.attributes.vtableSize = in.Word();
    type.attributes.aliased = ReadType(in, types, 0);
    type.doc = ReadDocumentation(in);
    for (int count = in.Below(4); count > 0; --count) {
        model::ModelFunction function;
        // Ranges from -1 to 4, so members can share an id or carry MemberIdNone.
        function.description.memberId = in.Below(6) - 1;
        function.description.invokeKind = in.Below(10);
        // Starts at -8, so negative offsets are covered.
        function.description.vtableOffset = in.Word() - 8;
        function.description.result = ReadElement(in, types);
        for (int parameters = in.Below(4); parameters > 0; --parameters)
            function.description.parameters.push_back(ReadElement(in, types));
        function.doc = ReadDocumentation(in);
        // Up to four names, drawn apart from the parameter count, so there can be too few or too
        // many.
        for (int names = in.Below(5); names > 0; --names)
            function.names.push_back(in.Text());
        type.functions.push_back(function);
    }
    for (int count = in.Below(4); count > 0; --count) {
        model::ModelVariable variable;
        variable.description.memberId = in.Below(6) - 1;
        // Kind 4 lies outside VariableKind and takes the path without a VARKIND.
        variable.description.kind = in.Below(5);
        variable.description.element = ReadElement(in, types);
        variable.description.constant.vt = InterestingTypes[in.Below(std::size(InterestingTypes))];
        // Sign-extended, so 0xFFFF becomes -1 and negative constants occur.
        variable.description.constant.integer = static_cast<std::int16_t>(in.Word());
        variable.doc = ReadDocumentation(in);
        type.variables.push_back(variable);
    }
    for (int count = in.Below(4); count > 0; --count)
        type.implemented.push_back({in.Below(4), static_cast<TypeReference>(in.Below(types + 2))});
    type.vtableInterface = static_cast<TypeReference>(in.Below(types + 2));
    // When the draw is 0, each bit of the word makes one kind of call fail: 0x0005 fails calls 0
    // and 2. Otherwise none of this type's calls is marked as failing.
    const std::uint16_t failing = in.Below(3) == 0 ? in.Word() : 0;
    for (int call = 0; call <= static_cast<int>(model::Call::Library); ++call)
        if (failing & (1 << call))
            type.failing.insert(static_cast<model::Call>(call));
    return type;
}

// The walker's result is ignored, because a failed walk is a valid outcome here. What must hold
// either way is that the document opens and closes with its root element; abort reports a breach
// to the fuzzer.
void Walk(ModelTypeLibrary& library, const WalkOptions& options, const Guid* coclass)
{
    std::string document;
    TypeLibWalker walker(library, options, document);
    if (coclass)
        walker.WalkCoclass(*coclass);
    else
        walker.WalkLibrary();
    if (document.rfind("<TYPELIB>\r\n", 0) != 0 || !document.ends_with("</TYPELIB>\r\n"))
        std::abort();
}

} // namespace

// The order of the reads below decides what an input means, so changing it gives stored inputs
// another meaning.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    InputReader in(data, size);
    ModelTypeLibrary library;
    library.doc = ReadDocumentation(in);
    library.failDocumentation = in.Below(16) == 0;
    const int types = in.Below(12);
    for (int index = 0; index < types; ++index)
        library.types.push_back(ReadTypeInfo(in, types));
    // The lists hold at most three members while the counts drawn below reach 5, so the walker can
    // ask for members that do not exist.
    if (in.Below(4) == 0)
        library.CountMembers();
    else
        for (model::ModelType& type : library.types) {
            // Counts that disagree with the lists, as a damaged library's may.
            type.attributes.functionCount = in.Below(6);
            type.attributes.variableCount = in.Below(6);
            type.attributes.implementedCount = in.Below(6);
        }
    library.listedCount = in.Below(types + 1);
    if (in.Below(4) == 0)
        library.failingTypeInfo.insert(in.Below(types + 1));
    if (in.Below(4) == 0)
        library.failingKind.insert(in.Below(types + 1));

    // Braces evaluate from left to right, so the prefix is read first, then the dual flag, then
    // the late binding value.
    const WalkOptions options {in.Text(), in.Below(2) != 0, static_cast<std::int16_t>(in.Word())};
    Walk(library, options, nullptr);
    Guid coclass;
    // Drawn from the same range as the types' GUIDs, so it may name a coclass, a type of another
    // kind or nothing.
    coclass.data1 = in.Below(types + 1);
    Walk(library, options, &coclass);
    return 0;
}
