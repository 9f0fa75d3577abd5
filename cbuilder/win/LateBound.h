// Late-bound calls of the builder into the IDE's objects: a member that fails
// becomes a run-time error of the error convention, and answers are read as
// the builder's ANSI texts, numbers and objects.
#pragma once

#include "DispatchDriver.h"

#include <initializer_list>
#include <string>

namespace cbuilder::win {

using velkast::com::DispatchDriver;
using velkast::com::Variant;

Variant CallMember(DispatchDriver& object, const wchar_t* name, std::initializer_list<Variant> arguments = {});
Variant GetMember(DispatchDriver& object, const wchar_t* name, std::initializer_list<Variant> arguments = {});
void PutMember(DispatchDriver& object, const wchar_t* name, const Variant& value);
void PutMemberReference(DispatchDriver& object, const wchar_t* name, const Variant& value);

// A text of the builder as a COM argument, and back.
Variant AnsiArgument(const std::string& text);
std::string AnsiOf(const Variant& value);
long NumberOf(const Variant& value);
bool BooleanOf(const Variant& value);
// The object an answer holds; an empty driver for Nothing.
DispatchDriver ObjectOf(const Variant& value);

} // namespace cbuilder::win
