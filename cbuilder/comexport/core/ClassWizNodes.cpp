// What the COM export wizard shows of the classes.
#include "ClassWizNodes.h"

#include "DispIdAnswer.h"
#include "clsOLEMEthod.h"

#include <algorithm>
#include <cstdio>

namespace cbuilder::comexport {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix)
{
    // substr stops at the end of the text, so a text shorter than the prefix compares unequal
    // instead of failing.
    return text.substr(0, prefix.size()) == prefix;
}

// The tests run in order and the first that holds decides: a member that is neither a property
// get, a property put nor an event gets "mtd_". IsMemberNodeKey must know each prefix returned
// here.
std::string MemberPrefix(const clsOLEMEthod& member)
{
    if (member.PropGet())
        return "get_";
    if (member.PropSet())
        return "set_";
    if (member.IsEventProc())
        return "evt_";
    return "mtd_";
}

} // namespace

std::string ClassNodeKey(const std::string& className)
{
    return "cls_" + className;
}

std::string MemberNodeKey(const clsOLEMEthod& member, std::int32_t number, std::int32_t memberCount)
{
    // The width comes from the highest number, memberCount - 1: 1000 members end at 999 and need
    // three digits, 1001 end at 1000 and need four. The inner max keeps a count of 0 from giving
    // -1. Without a common width, "A" with 11 and "A1" with 1 would both end in "A11"; padded,
    // they end in "A011" and "A1001".
    const int width = std::max(3, static_cast<int>(std::to_string(std::max(memberCount - 1, 0)).size()));
    char digits[16];
    std::snprintf(digits, sizeof digits, "%0*d", width, static_cast<int>(number));
    // A method Draw with number 7 among fewer than 1001 members gets "mtd_Draw007".
    return MemberPrefix(member) + member.Name + digits;
}

long MemberNodeImage(const clsOLEMEthod& member)
{
    return member.IsEventProc() ? IMAGE_EVENT : IMAGE_MEMBER;
}

bool IsClassNodeKey(std::string_view key)
{
    return StartsWith(key, "cls_");
}

bool IsMemberNodeKey(std::string_view key)
{
    return StartsWith(key, "mtd_") || StartsWith(key, "get_") || StartsWith(key, "set_") || StartsWith(key, "evt_");
}

bool IsPropertyGetKey(std::string_view key)
{
    return StartsWith(key, "get_");
}

bool IsPropertyPutKey(std::string_view key)
{
    return StartsWith(key, "set_");
}

std::string ParameterItemKey(std::int32_t number)
{
    return "prm_" + std::to_string(number);
}

bool IsParameterItemKey(std::string_view key)
{
    return StartsWith(key, "prm_");
}

std::string ClassesTitle(const std::string& progId)
{
    return "Classes of project '" + progId + "'";
}

std::string MethodsTitle(const std::string& className)
{
    return "Methods of " + className;
}

std::string ParametersTitle(const std::string& memberName)
{
    return "Parameters of " + memberName;
}

std::string MemberStatusText(const clsOLEMEthod& member)
{
    std::string parameters;
    // Parameters count from 1, so the comma goes before each one but the first, and a member
    // without parameters shows "()".
    for (std::int32_t i = 1; i <= member.CountParams(); ++i)
        parameters += (i > 1 ? "," : "") + member.ParamOriginalType(i) + " " + member.ParamName(i);
    // The id goes through HexDispId, so 31 is shown as 0x1F and a negative id as eight digits.
    return member.RetType + " " + member.Name + "(" + parameters + ")" + " with DISPID = 0x" +
           HexDispId(member.m_dispid);
}

} // namespace cbuilder::comexport
