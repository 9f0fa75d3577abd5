// The member list of step 4: one row per checked field, its member name and
// its type, and the member types "Field properties" offers for a field, from
// the rows of the template store's data-type table.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tabulo {

// A checked field of step 3, in field-list order.
struct FieldChoice {
    std::wstring name;
    int daoType = 0;
};

struct MemberRow {
    std::wstring fieldName;
    std::wstring memberName;
    std::wstring typeName;
    int daoType = 0;
};

// What a row of "tblDataTypes" offers for its DAO type.
struct DataTypeRow {
    std::wstring cName;         // "C Name": a member type of a class
    std::wstring controlClass;  // "Control Class": a control of a form
    std::wstring daoName;       // "DAO Name"
};

inline constexpr wchar_t kComboBoxType[] = L"VelkComboBox";

// The type a new row gets when the data-type table has none for its field.
std::wstring DefaultMemberType(bool makesForm);
// The data-type table's column that holds a row's type.
std::wstring MemberTypeColumn(bool makesForm);
// The member name proposed for a field.
std::wstring DefaultMemberName(const std::wstring& fieldName, bool makesForm);

// A row of the member list; typeValue is the type column of the data-type
// row found for the field (nothing when none was found).
MemberRow MakeMemberRow(const FieldChoice& field, bool makesForm, bool dataGrid,
                        const std::optional<std::wstring>& typeValue);

bool HasComboMember(const std::vector<MemberRow>& rows);

// The types "Field properties" offers, from the data-type rows of the
// field's DAO type (none found: "VelkVariant" alone), and the text of the
// label that names the DAO type, "(" DAO Name ")", or "" for none.
struct MemberTypeOffer {
    std::vector<std::wstring> types;
    std::wstring daoNameLabel;
};
MemberTypeOffer OfferedMemberTypes(const std::vector<DataTypeRow>& rowsOfType, bool makesForm, bool dataGrid);

// Why "Field properties" refuses a member name and type, or nothing.
std::optional<std::wstring> MemberEntryProblem(const std::wstring& memberName, const std::wstring& typeName);

} // namespace tabulo
