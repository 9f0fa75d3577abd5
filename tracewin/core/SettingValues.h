// How the console's stored options read back: the switches are kept as "1"
// or "0", and a value edited by hand is read as the console always read it.
#pragma once

#include <string>

namespace tracewin {

// "AlwaysOnTop" and "DebugChildren": numeric text other than 0 is true, any
// text that is not a number is false.
bool NumericSwitch(const std::wstring& text);

// "AppendCRLF", read as a Boolean: a number (true when not 0), or "True" or
// "False" in any case. Other text raises run-time error 13, "Type mismatch".
bool BooleanSwitch(const std::wstring& text);

// The window's stored place and size, whole numbers of twips: a number,
// rounded; other text raises run-time error 13.
long WholeNumber(const std::wstring& text);

} // namespace tracewin
