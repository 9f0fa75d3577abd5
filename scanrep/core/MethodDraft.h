// MethodDraft: the method that the type library writer is putting together,
// its description and its parameter table, before it goes into an interface.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace scanrep {

// Names longer than this are cut.
inline constexpr std::size_t typeNameLimit = 1023;
// Added to a type code, this bit makes a parameter a pointer to that type.
inline constexpr std::uint16_t pointerTypeBit = 0x100;

// Invocation kinds as COM numbers them.
enum class InvokeKind : std::int32_t { method = 1, propertyGet = 2, propertyPut = 4, propertyPutRef = 8 };

struct ParamRow {
    std::string name;
    std::uint16_t type = 0;
    std::uint32_t flags = 0;

    bool IsPointer() const { return (type & pointerTypeBit) != 0; }
    // The type pointed to, or the type itself.
    std::uint16_t BaseType() const { return static_cast<std::uint16_t>(type & ~pointerTypeBit); }
};

struct MethodDraft {
    std::string name;
    std::int32_t memberId = 0;
    bool dispatchOnly = false; // a dispatch function (no vtable place) rather than pure virtual
    std::int32_t invokeKind = static_cast<std::int32_t>(InvokeKind::method);
    std::int32_t paramCount = 0;
    std::int32_t vtableOffset = 0;
    std::uint16_t returnType = 0;
    std::vector<ParamRow> params;

    // A new method; a vtable position of -1 makes it a dispatch function.
    static MethodDraft Begin(std::string_view name, std::int32_t returnType, std::int32_t paramCount,
                             std::int32_t vtablePosition, std::int32_t memberId);

    // Fills row `index` as an in (or out) parameter; false when there is no such row.
    bool SetParam(std::int32_t index, std::string_view paramName, std::int32_t type, bool out);
    // Sets the COM parameter flags of row `index`; false when there is no such row.
    bool SetParamFlags(std::int32_t index, std::int32_t flags);

    // The names given with the method: its own, then one per parameter,
    // except that a property write's last parameter carries none.
    std::vector<std::string> Names() const;
};

} // namespace scanrep
