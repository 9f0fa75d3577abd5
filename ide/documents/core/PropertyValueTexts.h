// The texts the property window's editors read and write: the value taken
// from the list editor, the colour of a colour text, the name of a new event
// handler as the add-in answers it, and the messages of failed writes.
#pragma once

#include <string>

namespace velkast::documents {

// The row whose value is the object's name.
constexpr const wchar_t* kNameRow = L"(Name)";
// The value of a picture property that holds none.
constexpr const wchar_t* kNoPicture = L"(none)";

constexpr const wchar_t* kInvalidNameMessage = L"Inavlid NAME property value!";
constexpr const wchar_t* kBuilderFailedMessage =
    L"Can not communicate with builder DLL!. Reinstall Builder DLL for this project!";
constexpr const wchar_t* kPictureFilter =
    L"Pictures (*.bmp, *.ico, *.wmf)|*.bmp;*.ico;*.wmf|Bitamps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|"
    L"Metafiles (*.wmf)|*.wmf|All files (*.*)|*.*";
constexpr const wchar_t* kPictureDialogTitle = L"Select a picture...";

// The value the list editor writes: a user property's whole text; for any
// other property the text up to the first "-" from its second character on,
// blanks trimmed ("-1 - True" gives "-1", "3 - Both bars" gives "3"), or the
// whole text trimmed when it has no such "-".
std::wstring ListValueToWrite(const std::wstring& listText, bool userProperty);

// The value a double-click in a user property's list writes: "-1 - True"
// when the list shows "0 - False", else "0 - False".
std::wstring ToggledUserPropertyValue(const std::wstring& listText);

// Whether a "(Name)" value is a name that COM can see.
bool IsLegalObjectName(const std::wstring& value);

// "Invalid property value (0x" and the error number or result in upper-case
// hexadecimal (a negative one as its 32 bits), then ")".
std::wstring InvalidPropertyValueMessage(long number);
// "Can not set property (" and the result in upper-case hexadecimal, ")".
std::wstring CannotSetPropertyMessage(long result);

// The colour 0x00BBGGRR of a text "RGB(0x%X,0x%X,0x%X)" as the property sets
// write it. A text of another form never fails: each part that does not read
// as hexadecimal counts as 0, and a part beyond FF as FF.
long GetColorValue(const std::wstring& value);

// What the add-in answered when asked for a new event handler (event 64).
struct NewHandlerAnswer {
    bool builderFailed;   // the answer "0": no add-in, or it failed
    std::wstring handler; // the handler's name to store; empty: store nothing
};

// The answer "0" fails; any other is cut before its first "(" and trimmed.
NewHandlerAnswer ReadNewHandlerAnswer(const std::wstring& answer);

}
