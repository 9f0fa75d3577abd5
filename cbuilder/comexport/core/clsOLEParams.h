// clsOLEParams: the table of the C types an exported member may use and the
// VARIANT types they stand for, loaded once from the builder's string
// resources 21000 to 21035 ("C type#VARIANT type#number[#conversion]", a
// number above 100 marking a pointer type). The member reader, the generated
// parameter lists, the type library and the member dialogs' type lists all
// read it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cbuilder::comexport {

struct OLEParamType {
    std::string CType;       // as written in a declaration ("long*", "char*")
    std::string VTType;      // the VARIANT type's name ("VT_I4")
    std::int32_t Number = 0; // the VARIANT type's number
    bool IsPointer = false;  // passed by reference
    std::string Conversion;  // how a converted string is passed ("OLE2STRING")
};

class clsOLEParams {
public:
    static constexpr std::uint32_t kFirstStringId = 21000;
    static constexpr std::uint32_t kLastStringId = 21035;

    // loadString answers a string resource of the builder; a missing string
    // leaves its entry empty.
    using StringLoader = std::function<std::optional<std::string>(std::uint32_t id)>;
    explicit clsOLEParams(const StringLoader& loadString);

    // "BOOL" and "BOOL*" are read as "VARIANT_BOOL" and "VARIANT_BOOL*".
    static std::string IsLegacyType(std::string_view type);

    // The entry of a C type (exact, case-sensitive, first match); null when
    // the table has none.
    const OLEParamType* FindEntry(std::string_view cType) const;
    // The VARIANT type's name of a C type, setting paramType and isPointer;
    // "" (and both left as they were) when the table has none.
    std::string FindCParam(std::string_view szParam, std::int32_t& paramType, bool& isPointer) const;
    // The first C type of that VARIANT type's name; "" when none.
    std::string GetParamDeclaration(std::string_view szVTType) const;
    // How a parameter is passed on: in the call list (the conversion applied
    // to the name) and in an event's argument list (a converted string as a
    // new BSTR); the name itself for a type without conversion.
    std::string GetConvertedParam(const std::string& ParamName, std::string_view OriginalParamType) const;
    std::string GetAntiConvertedParam(const std::string& ParamName, std::string_view OriginalParamType) const;

    // The texts of the dialogs' type lists: every C type (without "void"
    // unless fillThemAll), and the types a method or property may return
    // (neither pointers nor converted; "void" only with fillThemAll).
    std::vector<std::string> FillListWithValues(bool fillThemAll) const;
    std::vector<std::string> FillComboWithRetValues(bool fillThemAll) const;

    const std::vector<OLEParamType>& Entries() const { return entries_; }

private:
    const OLEParamType* ConvertedEntry(std::string_view originalType) const;

    std::vector<OLEParamType> entries_;
};

} // namespace cbuilder::comexport
