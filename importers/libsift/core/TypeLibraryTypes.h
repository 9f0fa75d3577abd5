// The descriptions a type library hands out, as plain values: the fields of
// TYPEATTR, FUNCDESC, VARDESC, ELEMDESC and TYPEDESC that the walker writes.
// Texts are UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkast::libsift {

using MemberId = std::int32_t;
constexpr MemberId MemberIdNone = -1;

// An HREFTYPE: names another type from inside a type.
using TypeReference = std::uint32_t;

// The GUID structure's fields; two GUIDs are the same when all 16 bytes are.
struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4 {};

    bool operator==(const Guid&) const = default;
};

// Registry form, upper case, with braces.
std::string GuidText(const Guid& guid);

// The kinds 0 to 8 as the document names them; empty for any other.
std::string_view KindName(int kind);

enum class TypeKind : int {
    Enum = 0,
    Record = 1,
    Module = 2,
    Interface = 3,
    Dispatch = 4,
    Coclass = 5,
    Alias = 6,
    Union = 7,
    Max = 8,
};

// The variant types and flags the walker tells apart.
namespace vt {
constexpr std::uint16_t BStr = 8;
constexpr std::uint16_t Variant = 12;
constexpr std::uint16_t SafeArray = 27;
constexpr std::uint16_t Pointer = 26;
constexpr std::uint16_t UserDefined = 29;
constexpr std::uint16_t ArrayFlag = 0x2000;
constexpr std::uint16_t ByReferenceFlag = 0x4000;
} // namespace vt

// Parameter flags.
constexpr std::uint16_t ParamOut = 2;
constexpr std::uint16_t ParamReturnValue = 8;
constexpr std::uint16_t ParamOptional = 16;
constexpr std::uint16_t ParamHasDefault = 32;

constexpr std::uint16_t TypeFlagDual = 0x40;
constexpr int ImplTypeFlagSource = 2;

struct Documentation {
    std::string name;
    std::string description;
    std::string helpFile;
    std::uint32_t helpContext = 0;
};

struct TypeDescription {
    std::uint16_t vt = 0;
    // What a pointer (vt 26) points to.
    std::shared_ptr<const TypeDescription> pointed;
    // The user-defined type (vt 29).
    TypeReference reference = 0;
};

// A parameter's default value: whether it is a string, and its text (a
// string as it stands, any other value converted), none when the
// conversion failed.
struct DefaultValue {
    bool isString = false;
    std::optional<std::string> text;
};

struct ElementDescription {
    TypeDescription type;
    std::uint16_t flags = 0;
    // Read when flags hold ParamHasDefault.
    DefaultValue defaultValue;
};

struct FunctionDescription {
    MemberId memberId = 0;
    int invokeKind = 1;
    int vtableOffset = 0;
    std::uint16_t functionFlags = 0;
    int optionalCount = 0;
    ElementDescription result;
    std::vector<ElementDescription> parameters;
};

// The value of a constant: its variant type, the number itself for the
// integer types, and for the others the value converted to text (none when
// that failed).
struct ConstantValue {
    std::uint16_t vt = 3;
    std::int64_t integer = 0;
    std::optional<std::string> text;
};

enum class VariableKind : int { PerInstance = 0, Static = 1, Constant = 2, Dispatch = 3 };

struct VariableDescription {
    MemberId memberId = 0;
    int kind = 0;
    std::uint16_t flags = 0;
    int instanceOffset = 0;
    ElementDescription element;
    ConstantValue constant;
};

struct TypeAttributes {
    Guid guid;
    int kind = 0;
    std::uint16_t typeFlags = 0;
    int functionCount = 0;
    int variableCount = 0;
    int implementedCount = 0;
    int vtableSize = 0;
    int alignment = 0;
    // What an alias stands for.
    TypeDescription aliased;
};

} // namespace velkast::libsift
