// The editor chosen for each property type code.
#include "PropertyEditorChoice.h"

#include "NumberText.h"
#include "PropertyTypes.h"

#include <cmath>

namespace velkast::documents {

// Maps a property's type code to the editor laid over its value, and holds no state beyond the
// fixed Boolean list. A user property's code comes from the add-in's answer, which
// UserPropertyTypeCode turns into a number that ChooseEditor can take. Colour, font and picture
// rows carry their own code as the button tag.
EditorChoice ChooseEditor(long typeCode, bool userProperty)
{
    switch (typeCode) {
    case designpad::kTypeBoolean:
        return {kEditorList, EditorListSource::Boolean, L""};
    case designpad::kTypeClass:
        return {kEditorNone, EditorListSource::None, L""};
    case designpad::kTypeColour:
    case designpad::kTypeFont:
        return {kEditorSelect, EditorListSource::None, std::to_wstring(typeCode)};
    case designpad::kTypePicture:
        return {kEditorSelectAndDelete, EditorListSource::None, std::to_wstring(typeCode)};
    case designpad::kTypeEnumeration:
        return {kEditorList, userProperty ? EditorListSource::AddIn : EditorListSource::Enumerated, L""};
    default:
        return {kEditorText, EditorListSource::None, L""};
    }
}

EditorChoice EventEditor()
{
    return {kEditorSelectAndDelete, EditorListSource::None, L""};
}

bool IsUserPropertyType(long typeCode)
{
    return typeCode == designpad::kTypeUserProperty;
}

long UserPropertyTypeCode(const std::wstring& addInAnswer)
{
    const std::optional<double> number = ReadNumberText(addInAnswer);
    // A NaN fails the trunc comparison and an infinity the range test, so the cast below meets
    // only whole numbers that a 32-bit long can hold; 2.5 gives 0.
    if (!number || *number != std::trunc(*number) || std::fabs(*number) > 2147483647.0)
        return 0;
    return static_cast<long>(*number);
}

bool OpensListWithF4(long typeCode)
{
    return typeCode == designpad::kTypeBoolean || typeCode == designpad::kTypeEnumeration;
}

const std::vector<std::wstring>& BooleanListEntries()
{
    static const std::vector<std::wstring> entries{L"0 - False", L"-1 - True"};
    return entries;
}

}
