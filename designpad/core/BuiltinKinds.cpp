// Tables of the built-in window controls.
#include "BuiltinKinds.h"

#include "PropertyTypes.h"

#include <array>

namespace designpad {

namespace {

// Holds the fixed tables that drive the built-in controls: for each kind its tag, window class and
// class style, its properties and its events. LookupKind turns a class name into a kind, and that
// number then selects the rows through KindInfo, KindProperties and KindEvents. The rows here must
// stay in the order of the kind constants, because the position in this array is the kind. Nothing
// is changed at run time, so the returned references and spans stay valid.
constexpr std::array<BuiltinKindInfo, kBuiltinKindCount> kKinds = {{
    {"Label", "STATIC", 0},
    {"TextBox", "EDIT", 0x80},
    {"Button", "BUTTON", 0xB},
    {"CheckBox", "BUTTON", 0x2},
    {"RadioButton", "BUTTON", 0x4},
    {"ComboBox", "COMBOBOX", 0x200000 | 0x40},
    {"ListBox", "LISTBOX", 0x200000},
    {"HScroll", "SCROLLBAR", 0},
    {"VScroll", "SCROLLBAR", 0x1},
    {"Frame", "BUTTON", 0x7},
    {"Image", "", 0},
    {"Generic", "", 0},
}};

// The last field tells whether loading reads the property by name. Alignment and BorderStyle are
// false because the two saved style words already hold them; AutoSize has no style bit and must be
// read by name.
constexpr PropertyDescriptor kLabelProperties[] = {
    {kDispLabelAlignment, "Alignment", kTypeEnumeration, false},
    {kDispAutoSize, "AutoSize", kTypeBoolean, true},
    {kDispBackColor, "BackColor", kTypeColour, true},
    {kDispLabelBorderStyle, "BorderStyle", kTypeEnumeration, false},
    {kDispEnabled, "Enabled", kTypeBoolean, true},
    {kDispFont, "Font", kTypeFont, true},
    {kDispForeColor, "ForeColor", kTypeColour, true},
    {kDispCaption, "Caption", kTypeString, true},
};

// The "Text" property uses the caption's dispid, so both names reach the same stored string.
// PasswordChar is read by name because its style bit tells only that there is a character, not
// which one.
constexpr PropertyDescriptor kTextBoxProperties[] = {
    {kDispBackColor, "BackColor", kTypeColour, true},
    {kDispBorderStyle, "BorderStyle", kTypeEnumeration, false},
    {kDispEnabled, "Enabled", kTypeBoolean, true},
    {kDispFont, "Font", kTypeFont, true},
    {kDispForeColor, "ForeColor", kTypeColour, true},
    {kDispLocked, "Locked", kTypeBoolean, false},
    {kDispMultiLine, "MultiLine", kTypeBoolean, false},
    {kDispPasswordChar, "PasswordChar", kTypeString, true},
    {kDispScrollBars, "ScrollBars", kTypeEnumeration, false},
    {kDispCaption, "Text", kTypeString, true},
};

// PicturePosition is an enumeration but is read by name, as its index is kept in a member and not
// in the style bits.
constexpr PropertyDescriptor kButtonProperties[] = {
    {kDispBackColor, "BackColor", kTypeColour, true},
    {kDispCaption, "Caption", kTypeString, true},
    {kDispEnabled, "Enabled", kTypeBoolean, true},
    {kDispFont, "Font", kTypeFont, true},
    {kDispForeColor, "ForeColor", kTypeColour, true},
    {kDispPicture, "Picture", kTypePicture, true},
    {kDispPicturePosition, "PicturePosition", kTypeEnumeration, true},
};

// Serves CheckBox and RadioButton. Value is listed as a boolean here and as a long for scroll
// bars, but it has the same dispid and is stored the same way.
constexpr PropertyDescriptor kCheckProperties[] = {
    {kDispCheckAlignment, "Alignment", kTypeEnumeration, false},
    {kDispBackColor, "BackColor", kTypeColour, true},
    {kDispBorderStyle, "BorderStyle", kTypeEnumeration, false},
    {kDispCaption, "Caption", kTypeString, true},
    {kDispEnabled, "Enabled", kTypeBoolean, true},
    {kDispFont, "Font", kTypeFont, true},
    {kDispForeColor, "ForeColor", kTypeColour, true},
    {kDispGroup, "Group", kTypeBoolean, false},
    {kDispValue, "Value", kTypeBoolean, true},
};

// IntegralHeight, Sorted and Style come back from the saved style word alone, although they are
// also written by name.
constexpr PropertyDescriptor kComboBoxProperties[] = {
    {kDispBackColor, "BackColor", kTypeColour, true},
    {kDispEnabled, "Enabled", kTypeBoolean, true},
    {kDispFont, "Font", kTypeFont, true},
    {kDispForeColor, "ForeColor", kTypeColour, true},
    {kDispIntegralHeight, "IntegralHeight", kTypeBoolean, false},
    {kDispSorted, "Sorted", kTypeBoolean, false},
    {kDispStyle, "Style", kTypeEnumeration, false},
    {kDispCaption, "Text", kTypeString, true},
};

// Columns is read by name because the style bit does not hold the number of columns.
constexpr PropertyDescriptor kListBoxProperties[] = {
    {kDispBackColor, "BackColor", kTypeColour, true},
    {kDispBorderStyle, "BorderStyle", kTypeEnumeration, false},
    {kDispColumns, "Columns", kTypeLong, true},
    {kDispEnabled, "Enabled", kTypeBoolean, true},
    {kDispFont, "Font", kTypeFont, true},
    {kDispForeColor, "ForeColor", kTypeColour, true},
    {kDispIntegralHeight, "IntegralHeight", kTypeBoolean, false},
    {kDispMultiSelect, "MultiSelect", kTypeEnumeration, false},
    {kDispSorted, "Sorted", kTypeBoolean, false},
};

// Min, Max and Value are stored as given, with no check of one against another; only the two
// change steps have a lower limit.
constexpr PropertyDescriptor kScrollProperties[] = {
    {kDispEnabled, "Enabled", kTypeBoolean, true},
    {kDispMin, "Min", kTypeLong, true},
    {kDispMax, "Max", kTypeLong, true},
    {kDispValue, "Value", kTypeLong, true},
    {kDispSmallChange, "SmallChange", kTypeLong, true},
    {kDispBigChange, "BigChange", kTypeLong, true},
};

constexpr PropertyDescriptor kFrameProperties[] = {
    {kDispBackColor, "BackColor", kTypeColour, true},
    {kDispCaption, "Caption", kTypeString, true},
    {kDispEnabled, "Enabled", kTypeBoolean, true},
    {kDispFont, "Font", kTypeFont, true},
    {kDispForeColor, "ForeColor", kTypeColour, true},
};

// ImageScale is read by name for the same reason as the Button's PicturePosition, whose member it
// shares.
constexpr PropertyDescriptor kImageProperties[] = {
    {kDispBackColor, "BackColor", kTypeColour, true},
    {kDispPicture, "Picture", kTypePicture, true},
    {kDispImageScale, "ImageScale", kTypeEnumeration, true},
};

// WindowStyle and WindowExStyle expose the two style words whole. They are also saved as MiscBits1
// and MiscBits2, which are read later and win if they differ.
constexpr PropertyDescriptor kGenericProperties[] = {
    {kDispPicture, "Picture", kTypePicture, true},
    {kDispWindowStyle, "WindowStyle", kTypeLong, true},
    {kDispWindowExStyle, "WindowExStyle", kTypeLong, true},
};

// The type code carries the by-reference flag, so a handler receives the key values as references;
// the mouse parameters below are plain values.
constexpr EventParameter kKeyParameters[]
    = {{"KeyCode", kTypeLong | kByReference}, {"Shift", kTypeLong | kByReference}};
constexpr EventParameter kKeyPressParameters[] = {{"KeyAscii", kTypeLong | kByReference}};
constexpr EventParameter kMouseParameters[]
    = {{"Button", kTypeLong}, {"Shift", kTypeLong}, {"X", kTypeLong}, {"Y", kTypeLong}};

// The numbers from -600 to -607 are the standard OLE dispids for these events. The arrays below
// copy these descriptors, so a change here reaches every kind that uses the event.
constexpr EventDescriptor kClick = {"Click", -600, {}};
constexpr EventDescriptor kDblClick = {"DblClick", -601, {}};
constexpr EventDescriptor kKeyDown = {"KeyDown", -602, kKeyParameters};
constexpr EventDescriptor kKeyUp = {"KeyUp", -604, kKeyParameters};
constexpr EventDescriptor kKeyPress = {"KeyPress", -603, kKeyPressParameters};
constexpr EventDescriptor kMouseDown = {"MouseDown", -605, kMouseParameters};
constexpr EventDescriptor kMouseMove = {"MouseMove", -606, kMouseParameters};
constexpr EventDescriptor kMouseUp = {"MouseUp", -607, kMouseParameters};
// Change and Scroll are numbered apart from the standard events above and have no parameters.
constexpr EventDescriptor kChange = {"Change", -700, {}};
constexpr EventDescriptor kScroll = {"Scroll", -701, {}};

// The order in each event array is the order in which the events are added to the listing. A Label
// offers DblClick but no Click, and so does the Image.
constexpr EventDescriptor kLabelEvents[] = {kDblClick, kMouseMove, kMouseDown, kMouseUp};
constexpr EventDescriptor kTextBoxEvents[]
    = {kDblClick, kKeyDown, kKeyUp, kKeyPress, kMouseMove, kMouseDown, kMouseUp, kChange};
// CheckBox and RadioButton use this array too, so an event added here appears on all three.
constexpr EventDescriptor kButtonEvents[]
    = {kClick, kDblClick, kKeyDown, kKeyUp, kKeyPress, kMouseMove, kMouseDown, kMouseUp};
constexpr EventDescriptor kComboBoxEvents[]
    = {kChange, kClick, kDblClick, kKeyDown, kKeyUp, kKeyPress, kMouseMove, kMouseDown, kMouseUp, kScroll};
constexpr EventDescriptor kListBoxEvents[]
    = {kClick, kDblClick, kKeyDown, kKeyUp, kKeyPress, kMouseMove, kMouseDown, kMouseUp, kScroll};
constexpr EventDescriptor kScrollEvents[] = {kChange, kScroll};
constexpr EventDescriptor kImageEvents[] = {kDblClick, kMouseMove, kMouseDown, kMouseUp};
constexpr EventDescriptor kGenericEvents[] = {kKeyDown, kKeyUp, kKeyPress, kMouseMove, kMouseDown, kMouseUp};

} // namespace

// The match is exact, including case: "Control!TextBox" gives 1, its place in the table. A name
// without the prefix, or with nothing or an unknown tag behind it, gives -1.
std::int32_t LookupKind(std::string_view className)
{
    constexpr std::string_view prefix = "Control!";
    if (!className.starts_with(prefix))
        return -1;
    const std::string_view tag = className.substr(prefix.size());
    for (std::int32_t kind = 0; kind < kBuiltinKindCount; ++kind)
        if (tag == kKinds[static_cast<std::size_t>(kind)].tag)
            return kind;
    return -1;
}

const BuiltinKindInfo& KindInfo(std::int32_t kind)
{
    // The checked access throws std::out_of_range for a bad kind; -1 turns into a huge index. Look
    // the kind up successfully before calling this.
    return kKinds.at(static_cast<std::size_t>(kind));
}

// Unlike KindInfo, this accepts any number: an unknown kind, such as -1, gives an empty span, and
// loops over it do nothing.
std::span<const PropertyDescriptor> KindProperties(std::int32_t kind)
{
    switch (kind) {
    case kLabel:
        return kLabelProperties;
    case kTextBox:
        return kTextBoxProperties;
    case kButton:
        return kButtonProperties;
    case kCheckBox:
    case kRadioButton:
        return kCheckProperties;
    case kComboBox:
        return kComboBoxProperties;
    case kListBox:
        return kListBoxProperties;
    case kHScroll:
    case kVScroll:
        // Both scroll bars have the same properties; the class style in the kind table is what
        // tells them apart.
        return kScrollProperties;
    case kFrame:
        return kFrameProperties;
    case kImage:
        return kImageProperties;
    case kGeneric:
        return kGenericProperties;
    default:
        return {};
    }
}

// A new kind needs a case here and in KindProperties, or it silently has no events or properties.
std::span<const EventDescriptor> KindEvents(std::int32_t kind)
{
    switch (kind) {
    case kLabel:
        return kLabelEvents;
    case kTextBox:
        return kTextBoxEvents;
    case kButton:
    case kCheckBox:
    case kRadioButton:
        return kButtonEvents;
    case kComboBox:
        return kComboBoxEvents;
    case kListBox:
        return kListBoxEvents;
    case kHScroll:
    case kVScroll:
        return kScrollEvents;
    case kImage:
        return kImageEvents;
    case kGeneric:
        return kGenericEvents;
    default:
        // Frame also ends here, as it has no case of its own, so it has properties but no events.
        return {};
    }
}

} // namespace designpad
