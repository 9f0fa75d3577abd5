// Property type codes of the property sets: the automation variant types,
// the pseudo-properties, user entries and the designer's own kinds.
#pragma once

#include <cstdint>

namespace designpad {

enum PropertyType : std::uint32_t {
    kTypeEmpty = 0,
    kTypeShort = 2,
    kTypeLong = 3,
    kTypeSingle = 4,
    kTypeDouble = 5,
    kTypeCurrency = 6,
    kTypeDate = 7,
    kTypeString = 8,
    kTypeDispatch = 9,
    kTypeBoolean = 11,
    kTypeVariant = 12,
    kTypeUnknown = 13,
    kTypeSignedByte = 16,
    kTypeByte = 17,
    kTypeUnsignedShort = 18,
    kTypeUnsignedLong = 19,
    kTypeVoid = 24,
    kTypeAnsiString = 30,
    kTypeWideString = 31,
    kTypeWidth = 256,
    kTypeHeight = 257,
    kTypeLeft = 258,
    kTypeTop = 259,
    kTypeClass = 260,
    kTypeName = 261,
    kTypeUserProperty = 262,
    kTypeEvent = 263,
    kTypeUserEvent = 264,
    kTypeColour = 512,
    kTypeFont = 513,
    kTypeHorizontal = 514,
    kTypeVertical = 515,
    kTypePicture = 516,
    kTypeEnumeration = 518,
};

// "(Width)", "(Height)", "(Left)" or "(Top)".
inline bool IsPositionCode(std::uint32_t code)
{
    return code >= kTypeWidth && code <= kTypeTop;
}

// Bit 12 of a type word: the entry is hidden from counts and enumerations.
constexpr std::uint32_t kHiddenFlag = 4096;
constexpr std::uint32_t kTypeCodeMask = 0xFFF;
// Bits 16-31 of a type word: the pointer depth of the member's type, so a
// long passed by reference is kTypeLong | (1 << kPointerDepthShift).
constexpr int kPointerDepthShift = 16;

// A DISPID or enumeration reference that is not there.
constexpr std::int32_t kNoDispid = 2147483647;
constexpr std::uint32_t kNoEnumReference = 2147483647;

} // namespace designpad
