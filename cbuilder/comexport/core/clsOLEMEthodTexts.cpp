// The parameter lists, the event firing text and the type library calls of
// an exported member.
#include "clsOLEMEthod.h"

#include "TypeLibWriter.h"
#include "UtilsText.h"
#include "clsOLEParams.h"

#include <cctype>

namespace cbuilder::comexport {

namespace {

constexpr std::int32_t kHResultType = 25;
constexpr std::int32_t kPointerToType = 256;
constexpr std::int32_t kInAndOut = 3;
constexpr std::int32_t kOutAndReturnValue = 10;

// The invoke kind of the type information for each member kind.
std::int32_t InvokeKindOf(std::int32_t kind)
{
    // The results are separate bit values, not MemberKind numbers: KIND_PROPPUTREF (3) becomes 8,
    // while KIND_PROPPUT (4) stays 4.
    switch (kind) {
    case KIND_PROPGET:
        return 2;
    case KIND_PROPPUT:
        return 4;
    case KIND_PROPPUTREF:
        return 8;
    // Methods, events and a kind still unknown share this value.
    default:
        return 1;
    }
}

// Case is ignored, so "OutValue" and "outer" both match. The length test must come first, as it
// keeps shorter names from being indexed past their end.
bool BeginsWithOut(const std::string& name)
{
    return name.size() >= 3 && std::tolower(static_cast<unsigned char>(name[0])) == 'o' &&
           std::tolower(static_cast<unsigned char>(name[1])) == 'u' &&
           std::tolower(static_cast<unsigned char>(name[2])) == 't';
}

std::string Parenthesized(const std::vector<std::string>& items)
{
    std::string list = "(";
    for (std::size_t i = 0; i < items.size(); ++i)
        list += (i ? "," : "") + items[i];
    return list + ")";
}

} // namespace

// The type is looked up by VTType, so C types sharing one VTType are all declared as the first of
// them in the table. ExtractParams adds " | VT_PTR" for a pointer, and when no entry carries that
// longer text the C type is kept as written.
std::string clsOLEMEthod::MakeMethodParamList() const
{
    std::vector<std::string> declared;
    for (const OLEParam& param : params_) {
        std::string type = types_->GetParamDeclaration(param.VTType);
        if (type.empty())
            type = param.OriginalType;
        declared.push_back(type + " " + param.Name);
    }
    return Parenthesized(declared);
}

std::string clsOLEMEthod::MakeCallParamList() const
{
    std::vector<std::string> passed;
    for (const OLEParam& param : params_)
        passed.push_back(types_->GetConvertedParam(param.Name, param.OriginalType));
    return Parenthesized(passed);
}

std::string clsOLEMEthod::MakeEventImplementation() const
{
    std::string text;
    std::string arguments;
    if (!params_.empty()) {
        std::string types;
        for (std::size_t i = 0; i < params_.size(); ++i) {
            types += (i ? "," : "") + params_[i].VTType;
            // The comma leads each argument because "parms" always stands before them in the call.
            arguments += "," + types_->GetAntiConvertedParam(params_[i].Name, params_[i].OriginalType);
        }
        Replace(types, "VT_PTR", "VTS_BYREF");
        // The closing 0 ends the parameter-type string the class library reads.
        text = "static BYTE parms[] = {" + types + ",0};\r\n\r\n\tUSES_CONVERSION;\r\n";
    }
    // For an event Moved with one parameter x of an unconverted type, the call ends in "NULL,
    // parms,x);". Without parameters no array is declared and it ends in "NULL, NULL);".
    text += "\tFireEvent(DISPID_" + Name + ", DISPATCH_METHOD, VT_VOID, NULL, " +
            (params_.empty() ? std::string("NULL);") : "parms" + arguments + ");") + "\r\n";
    return text;
}

void clsOLEMEthod::AddParamsInTLib(TypeLibWriter& tlib) const
{
    tlib.SetMethodType(InvokeKindOf(Kind));
    const bool mayReturnValue = !PropSet();
    for (std::size_t i = 0; i < params_.size(); ++i) {
        const OLEParam& param = params_[i];
        // Indexes given to the writer start at 0, unlike those of Param().
        const auto index = static_cast<std::int32_t>(i);
        tlib.AddParam(index, param.Name, param.TypeNumber + (param.IsPointer ? kPointerToType : 0), false);
        if (param.IsPointer && BeginsWithOut(param.Name))
            tlib.SetParamType(index, kInAndOut);
    }
    // This runs after the loop, so a last pointer parameter named "outValue" is given 3 first and
    // 10 afterwards. Property puts are left out, as are members whose return type is not
    // kHResultType.
    if (mayReturnValue && !params_.empty() && RetTypeNum == kHResultType && params_.back().IsPointer)
        tlib.SetParamType(static_cast<std::int32_t>(params_.size()) - 1, kOutAndReturnValue);
}

} // namespace cbuilder::comexport
