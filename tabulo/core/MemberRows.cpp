/*
 * Works out the rows of the member list and the choices for editing them. The makesForm flag picks
 * control classes and the prefix "txt" for a form, C++ types and "m_" for a class. A new row
 * starts from these defaults, and a type found in the data-type table can replace the default one.
 */
#include "MemberRows.h"

#include "MakeIdentifier.h"

#include "LegalCppName.h"

namespace tabulo {

namespace {

// A data grid shows neither pictures nor check boxes in its cells.
bool GridRefuses(const std::wstring& controlClass)
{
    return controlClass == L"VelkImage" || controlClass == L"VelkCheckBox";
}

} // namespace

std::wstring DefaultMemberType(bool makesForm)
{
    return makesForm ? L"VelkTextBox" : L"VelkVariant";
}

std::wstring MemberTypeColumn(bool makesForm)
{
    return makesForm ? L"Control Class" : L"C Name";
}

std::wstring DefaultMemberName(const std::wstring& fieldName, bool makesForm)
{
    return MakeIdentifier(makesForm ? L"txt" : L"m_", fieldName);
}

MemberRow MakeMemberRow(const FieldChoice& field, bool makesForm, bool dataGrid,
                        const std::optional<std::wstring>& typeValue)
{
    MemberRow row{field.name, DefaultMemberName(field.name, makesForm), DefaultMemberType(makesForm), field.daoType};
    // An empty type counts as none found, so the row keeps its default.
    if (typeValue && !typeValue->empty() && !(dataGrid && *typeValue == L"VelkCheckBox"))
        row.typeName = *typeValue;
    return row;
}

bool HasComboMember(const std::vector<MemberRow>& rows)
{
    for (const MemberRow& row : rows) {
        if (row.typeName == kComboBoxType)
            return true;
    }
    return false;
}

MemberTypeOffer OfferedMemberTypes(const std::vector<DataTypeRow>& rowsOfType, bool makesForm, bool dataGrid)
{
    MemberTypeOffer offer;
    if (rowsOfType.empty()) {
        offer.types.push_back(L"VelkVariant");
        return offer;
    }
    // The offer keeps the order of the rows and any repeated type, and it can end up empty when
    // each row's type is blank or refused.
    for (const DataTypeRow& row : rowsOfType) {
        const std::wstring& type = makesForm ? row.controlClass : row.cName;
        if (!type.empty() && !(makesForm && dataGrid && GridRefuses(type)))
            offer.types.push_back(type);
        // The last row with a DAO name sets the label.
        if (!row.daoName.empty())
            offer.daoNameLabel = L"(" + row.daoName + L")";
    }
    return offer;
}

std::optional<std::wstring> MemberEntryProblem(const std::wstring& memberName, const std::wstring& typeName)
{
    // The name is checked first, so when both entries are wrong only its message comes back.
    if (memberName.empty() || !velkast::codegen::IsLegalCppName(memberName))
        return L"Enter correct member name!";
    if (typeName.empty())
        return L"Enter type of this member!";
    return std::nullopt;
}

} // namespace tabulo
