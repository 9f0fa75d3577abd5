// What the COM export wizard shows of the classes: the keys, texts and
// images of its tree's nodes and list's items, the list's titles, and the
// status text of a member. A member's key is its kind's prefix, its name and
// a running number over all members of the refresh, so that members of the
// same name and kind in two classes have keys of their own. The number keeps
// all its digits, and every key of a refresh writes it with as many digits
// (three at least, more past 1000 members), so no name and number read as
// another's: keys stay unique however many members the project has.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cbuilder::comexport {

class clsOLEMEthod;

// Images of the window's image list.
enum ClassWizImage : long {
    IMAGE_ROOT = 12,
    IMAGE_ROOT_EXPANDED = 13,
    IMAGE_CLASS = 14,
    IMAGE_MEMBER = 15,
    IMAGE_PARAMETER = 16,
    IMAGE_EVENT = 18,
};

inline constexpr char kRootKey[] = "root";

std::string ClassNodeKey(const std::string& className);
// "mtd_", "get_", "set_" (either kind of put) or "evt_", the name, and the
// number (from 0) with leading zeros to the width that memberCount's last
// number needs, three digits at least ("000" for the first).
std::string MemberNodeKey(const clsOLEMEthod& member, std::int32_t number, std::int32_t memberCount);
long MemberNodeImage(const clsOLEMEthod& member);
bool IsClassNodeKey(std::string_view key);
bool IsMemberNodeKey(std::string_view key);
// The prefix says how the member is found in its class: a property get,
// a property put, or else (a method or an event) by its name.
bool IsPropertyGetKey(std::string_view key);
bool IsPropertyPutKey(std::string_view key);

// A parameter's list item, numbered from 1.
std::string ParameterItemKey(std::int32_t number);
bool IsParameterItemKey(std::string_view key);

// The list's title for the root, a class and a member.
std::string ClassesTitle(const std::string& progId);
std::string MethodsTitle(const std::string& className);
std::string ParametersTitle(const std::string& memberName);

// The return VARIANT type, the name, the parameters (source type, blank,
// name, joined by ",") in parentheses and " with DISPID = 0x" and the id in
// upper-case hexadecimal.
std::string MemberStatusText(const clsOLEMEthod& member);

} // namespace cbuilder::comexport
