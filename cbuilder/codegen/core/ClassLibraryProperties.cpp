// The class library's members for designed properties.
#include "ClassLibraryProperties.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace velkast::codegen {

namespace {

// Constant tables tie a class text to the properties that generated code can use, and the lookups
// walk them from the top. Classes with the same members share one list. The tables live as long as
// the program, so the spans and pointers handed out stay valid and need no freeing.
constexpr LibraryProperty kLabel[] = {{"Caption", "Caption", ValueKind::text, ReadForm::returned, true}};
constexpr LibraryProperty kTextBox[] = {{"Text", "Text", ValueKind::text, ReadForm::filledReference, true}};
// The designer's "Caption" is the library's "Text" here, so a connection to a button is written
// with GetText and SetText.
constexpr LibraryProperty kCaptioned[] = {{"Caption", "Text", ValueKind::text, ReadForm::filledReference, true}};
constexpr LibraryProperty kChecked[] = {{"Value", "Check", ValueKind::number, ReadForm::returned, true}};
constexpr LibraryProperty kScrollBar[] = {{"Value", "Value", ValueKind::number, ReadForm::returned, true}};
constexpr LibraryProperty kShape[] = {
    {"BorderColor", "clrBorder", ValueKind::number, ReadForm::field, false},
    {"FillColor", "clrFill", ValueKind::number, ReadForm::field, false},
    {"BorderWidth", "nBorderWidth", ValueKind::number, ReadForm::field, false},
    {"LineStyle", "nLineStyle", ValueKind::number, ReadForm::field, false},
};

struct ClassProperties {
    std::string_view className;
    std::span<const LibraryProperty> properties;
};

// The size is part of the type: a new class needs a higher count, and too many rows do not
// compile.
constexpr std::array<ClassProperties, 15> kClasses{{
    {"Control!Label", kLabel},
    {"Control!TextBox", kTextBox},
    {"Control!NumTextBox", kTextBox},
    {"Control!ComboBox", kTextBox},
    {"Control!Button", kCaptioned},
    {"Control!Frame", kCaptioned},
    {"Control!CheckBox", kChecked},
    {"Control!RadioButton", kChecked},
    {"Control!HScroll", kScrollBar},
    {"Control!VScroll", kScrollBar},
    {"Shape!Circle", kShape},
    {"Shape!Line", kShape},
    {"Shape!Rect", kShape},
    {"Shape!Poly", kShape},
    {"Shape!RoundRect", kShape},
}};

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first so that std::equal can not run past the end of b. The casts
    // keep characters above 127 from reaching tolower as negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::span<const LibraryProperty> LibraryPropertiesOf(std::string_view className)
{
    for (const ClassProperties& entry : kClasses)
        if (EqualsIgnoringCase(entry.className, className))
            return entry.properties;
    return {};
}

const LibraryProperty* FindLibraryProperty(std::string_view className, std::string_view property)
{
    // The class is matched without regard to case but the property exactly: "control!label" with
    // "Caption" is found, with "caption" it is not. An unknown class gives an empty list and so
    // null.
    for (const LibraryProperty& entry : LibraryPropertiesOf(className))
        if (entry.property == property)
            return &entry;
    return nullptr;
}

bool IsShapeClass(std::string_view className)
{
    for (std::string_view shape : {"Shape!Circle", "Shape!Line", "Shape!Rect", "Shape!Poly", "Shape!RoundRect"})
        if (className == shape)
            return true;
    return false;
}

} // namespace velkast::codegen
