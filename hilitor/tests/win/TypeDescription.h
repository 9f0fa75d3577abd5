// Readable descriptions of type-library members, so that tests compare an
// interface with the documented one, or two interfaces with each other, as
// sets of lines such as "Find 28 func BOOL(BSTR FindString, BOOL MatchWhole)".
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <set>
#include <string>

namespace velkast::hilitor::testing {

using MemberLines = std::set<std::wstring>;

// A type as "LONG", "BSTR", "BOOL", "LONG*" or a user type's name.
std::wstring DescribeType(ITypeInfo* owner, const TYPEDESC& type);

// The members of a dispinterface: each property as a get line and a put
// line, each method with its parameter names.
MemberLines DispatchMembers(ITypeInfo* dispinterface);

// The members of a dual interface's vtable half in the same form: the
// [retval] becomes the result, a putref counts as a put, and the parameter
// of a property that the dispinterface declares as a variable goes unnamed.
MemberLines DualMembers(ITypeInfo* vtableHalf, const std::set<std::wstring>& variableNames);

// The names of a dispinterface's variables (its plain properties).
std::set<std::wstring> VariableNames(ITypeInfo* dispinterface);

}  // namespace velkast::hilitor::testing
