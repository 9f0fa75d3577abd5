// The twelve built-in window controls: their "Control!" tags, window classes
// and class style bits, and the descriptors of their properties and events.
#pragma once

#include "PropertyTypes.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace designpad {

enum BuiltinKind : std::int32_t {
    kLabel = 0,
    kTextBox = 1,
    kButton = 2,
    kCheckBox = 3,
    kRadioButton = 4,
    kComboBox = 5,
    kListBox = 6,
    kHScroll = 7,
    kVScroll = 8,
    kFrame = 9,
    kImage = 10,
    kGeneric = 11,
};

constexpr std::int32_t kBuiltinKindCount = 12;

struct BuiltinKindInfo {
    const char* tag;
    const char* windowClass; // empty for the kinds without a window class
    std::uint32_t classStyle;
};

struct PropertyDescriptor {
    std::int32_t dispid;
    const char* name;
    std::uint32_t code;
    bool named; // read back by name (else only through MiscBits1/MiscBits2)
};

struct EventParameter {
    const char* name;
    std::uint32_t type; // a type word: 3 long, with kByReference for a by-reference one
};

struct EventDescriptor {
    const char* name;
    std::int32_t dispid;
    std::span<const EventParameter> parameters;
};

// A parameter passed by reference is a pointer to its type: depth 1.
constexpr std::uint32_t kByReference = 1u << kPointerDepthShift;

// The kind of a class string: "Control!" and a tag, exactly; -1 otherwise.
std::int32_t LookupKind(std::string_view className);
const BuiltinKindInfo& KindInfo(std::int32_t kind);
std::span<const PropertyDescriptor> KindProperties(std::int32_t kind);
std::span<const EventDescriptor> KindEvents(std::int32_t kind);

// DISPIDs of the built-in controls' properties.
enum BuiltinDispid : std::int32_t {
    kDispValue = 0,
    kDispLocked = 4,
    kDispPicturePosition = 5,
    kDispMin = 6,
    kDispMax = 7,
    kDispLabelAlignment = 8,
    kDispCheckAlignment = 9,
    kDispColumns = 10,
    kDispIntegralHeight = 11,
    kDispMultiSelect = 12,
    kDispSorted = 13,
    kDispStyle = 14,
    kDispLabelBorderStyle = 15,
    kDispImageScale = 16,
    kDispSmallChange = 17,
    kDispBigChange = 18,
    kDispGroup = 19,
    kDispWindowStyle = 20,
    kDispWindowExStyle = 21,
    kDispAutoSize = -500,
    kDispBackColor = -501,
    kDispBorderStyle = -504,
    kDispFont = -512,
    kDispForeColor = -513,
    kDispEnabled = -514,
    kDispCaption = -517,
    kDispPicture = -523,
    kDispPasswordChar = -534,
    kDispScrollBars = -535,
    kDispMultiLine = -537,
};

} // namespace designpad
