// clsOneCombo: how one combo box of a data form is filled: from which table
// or query, which of its columns the box is bound to and which it shows.
#pragma once

#include <string>

namespace tabulo {

// The filling source of a combo whose values the programmer types.
inline constexpr wchar_t kTypedList[] = L"<list>";

struct clsOneCombo {
    std::wstring Name;                  // the member name of the combo box
    std::wstring OriginalSourceColumn;  // the field it shows
    std::wstring FillRecordset;
    std::wstring BindColumn;
    std::wstring FillColumn;
    bool Used = false;
};

} // namespace tabulo
