// The C types of exported members and their VARIANT types.
#include "clsOLEParams.h"

#include "NumericText.h"

namespace cbuilder::comexport {

namespace {

constexpr std::int32_t kVoidType = 24;
constexpr std::int32_t kPointerMark = 100;

// The text up to the next "#" (all of it when there is none), and the rest
// after that "#".
std::string_view CutField(std::string_view& rest)
{
    const std::size_t separator = rest.find('#');
    const std::string_view field = rest.substr(0, separator);
    // Once the last separator is used up the rest is empty, so cutting further fields from a short
    // text gives empty fields instead of failing.
    rest = separator == std::string_view::npos ? std::string_view() : rest.substr(separator + 1);
    return field;
}

// The order of the cuts is the order of the fields. "long*#VT_I4#103" gives CType "long*", VTType
// "VT_I4" and, once the mark is taken off, Number 3 with IsPointer set.
OLEParamType EntryOf(std::string_view text)
{
    OLEParamType entry;
    entry.CType = std::string(CutField(text));
    entry.VTType = std::string(CutField(text));
    const std::string_view number = CutField(text);
    // A number field that is not numeric leaves Number at 0.
    if (IsNumericText(number))
        entry.Number = LeadingNumberToInt32(number);
    // Whatever follows the third separator is kept whole, even if it holds another "#".
    entry.Conversion = std::string(text);
    // Exactly 100 is not above the mark, so it stays a plain number.
    if (entry.Number > kPointerMark) {
        entry.Number -= kPointerMark;
        entry.IsPointer = true;
    }
    return entry;
}

} // namespace

clsOLEParams::clsOLEParams(const StringLoader& loadString)
{
    // A missing string still adds an entry, so the table always has 36 entries in id order. That
    // order matters, since the lookups return the first match.
    for (std::uint32_t id = kFirstStringId; id <= kLastStringId; ++id)
        entries_.push_back(EntryOf(loadString(id).value_or(std::string())));
}

std::string clsOLEParams::IsLegacyType(std::string_view type)
{
    if (type == "BOOL")
        return "VARIANT_BOOL";
    if (type == "BOOL*")
        return "VARIANT_BOOL*";
    return std::string(type);
}

const OLEParamType* clsOLEParams::FindEntry(std::string_view cType) const
{
    const std::string type = IsLegacyType(cType);
    // Entries without a C type are skipped, so an empty word cannot match one left by a missing
    // string.
    for (const OLEParamType& entry : entries_)
        if (!entry.CType.empty() && entry.CType == type)
            return &entry;
    return nullptr;
}

std::string clsOLEParams::FindCParam(std::string_view szParam, std::int32_t& paramType, bool& isPointer) const
{
    const OLEParamType* entry = FindEntry(szParam);
    if (!entry)
        return {};
    // Both outputs are set even if the entry's VTType is empty, a result ExtractParams takes to
    // mean that the word is not a type.
    paramType = entry->Number;
    isPointer = entry->IsPointer;
    return entry->VTType;
}

std::string clsOLEParams::GetParamDeclaration(std::string_view szVTType) const
{
    for (const OLEParamType& entry : entries_)
        if (!entry.VTType.empty() && entry.VTType == szVTType)
            return entry.CType;
    return {};
}

// Unlike FindEntry, this passes over a matching entry without a conversion and goes on to later
// ones. The pointer refers into entries_, so it is valid only as long as this table.
const OLEParamType* clsOLEParams::ConvertedEntry(std::string_view originalType) const
{
    const std::string type = IsLegacyType(originalType);
    for (const OLEParamType& entry : entries_)
        if (entry.CType == type && !entry.Conversion.empty())
            return &entry;
    return nullptr;
}

std::string clsOLEParams::GetConvertedParam(const std::string& ParamName, std::string_view OriginalParamType) const
{
    const OLEParamType* entry = ConvertedEntry(OriginalParamType);
    return entry ? entry->Conversion + "(" + ParamName + ")" : ParamName;
}

std::string clsOLEParams::GetAntiConvertedParam(const std::string& ParamName, std::string_view OriginalParamType) const
{
    const OLEParamType* entry = ConvertedEntry(OriginalParamType);
    if (!entry)
        return ParamName;
    // Only this conversion has a separate reverse form: a parameter s becomes
    // "SysAllocString(STRING2OLE(s))" here but "OLE2STRING(s)" in the call list. Other conversions
    // are written the same way in both.
    if (entry->Conversion == "OLE2STRING")
        return "SysAllocString(STRING2OLE(" + ParamName + "))";
    return entry->Conversion + "(" + ParamName + ")";
}

std::vector<std::string> clsOLEParams::FillListWithValues(bool fillThemAll) const
{
    std::vector<std::string> types;
    for (const OLEParamType& entry : entries_)
        if (fillThemAll || entry.Number != kVoidType)
            types.push_back(entry.CType);
    return types;
}

std::vector<std::string> clsOLEParams::FillComboWithRetValues(bool fillThemAll) const
{
    std::vector<std::string> types;
    // Pointers and converted types are left out by the same test with which LoadMethodData refuses
    // them as return types, so the two must change together.
    for (const OLEParamType& entry : entries_)
        if (!entry.IsPointer && entry.Conversion.empty() && (fillThemAll || entry.Number != kVoidType))
            types.push_back(entry.CType);
    return types;
}

} // namespace cbuilder::comexport
