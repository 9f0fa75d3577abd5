// Which editor the property window lays over a selected value: the editor
// kind, the entries its list starts with and the tag of its "..." and delete
// buttons, chosen by the property's type code.
#pragma once

#include <string>
#include <vector>

namespace velkast::documents {

// The editor over the selected value, as the property window keeps it.
enum EditorKind : long {
    kEditorHidden = -1,           // all editors hidden
    kEditorNone = 0,              // the row cannot be edited
    kEditorSelect = 1,            // the "..." button
    kEditorText = 2,              // the text box
    kEditorList = 3,              // the drop-down list
    kEditorSelectAndDelete = 4,   // "..." with the delete button to its left
};

// Where the drop-down list's entries come from.
enum class EditorListSource {
    None,
    Boolean,     // "0 - False" and "-1 - True"
    AddIn,       // the add-in fills it (event 35)
    Enumerated,  // the property set's enumerated values
};

struct EditorChoice {
    EditorKind kind;
    EditorListSource list;
    std::wstring buttonTag;  // "512", "513", "516" or empty
};

// The editor for a property of the given type code on the Properties tab.
// userProperty: the row is a user property whose code the add-in answered.
EditorChoice ChooseEditor(long typeCode, bool userProperty);

// The editor of every row of the Events tab: "..." and delete, tags empty.
EditorChoice EventEditor();

// Whether the type code is a user property's, whose code the add-in answers.
bool IsUserPropertyType(long typeCode);

// The type code of a user property as the add-in answers it (event 34): a
// whole number, or 0 for any other answer ("0" when there is no add-in).
long UserPropertyTypeCode(const std::wstring& addInAnswer);

// Whether F4 on a row of that type code opens its list editor.
bool OpensListWithF4(long typeCode);

// The entries of the Boolean list editor, in order.
const std::vector<std::wstring>& BooleanListEntries();

// The most values taken from a property set's enumeration.
constexpr long kMostEnumeratedValues = 1000;

}
