// Late-bound calls of the IDE on its controls and add-ins, by member name,
// under the error convention: a failing call raises the run-time error its
// caller's procedure reports (438 for a member the object lacks, 91 for no
// object), and values read back in the forms the IDE uses them.
#pragma once

#include "DispatchDriver.h"
#include "Variant.h"

#include <initializer_list>
#include <string>

namespace velkast::shell {

// The run-time error number of a failed call's HRESULT: 438 for a member the
// object lacks, the language's own number for its errors (0x800A....), the
// HRESULT itself otherwise.
long ErrorNumberOf(HRESULT hr);
// The text of that error: the description the object gave, or the
// system's text of the number.
std::wstring ErrorTextOf(HRESULT hr, const std::wstring& description);

com::Variant CallMember(IDispatch* object, const wchar_t* name, std::initializer_list<com::Variant> arguments = {});
com::Variant GetMember(IDispatch* object, const wchar_t* name, std::initializer_list<com::Variant> arguments = {});
void PutMember(IDispatch* object, const wchar_t* name, const com::Variant& value);

// A value read through a reference, as the IDE takes it: the object held
// (borrowed from the value; null for none), a new reference to it, its text,
// a number, a Boolean (0 and "" are False).
IDispatch* ObjectOf(const com::Variant& value);
// The variant a value refers to (a VT_BYREF | VT_VARIANT), or the value itself.
const VARIANT& Dereferenced(const com::Variant& value);
com::ComPtr<IDispatch> ObjectRef(const com::Variant& value);
std::wstring TextOf(const com::Variant& value);
long LongOf(const com::Variant& value);
bool FlagOf(const com::Variant& value);

}
