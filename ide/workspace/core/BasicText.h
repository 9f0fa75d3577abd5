// The string operations code assistance is written in: positions counted
// from 1, 0 meaning none, as the resolution rules count them.
#pragma once

#include <string>

namespace velkast::workspace::text {

// The first position of find in s at or after start; 0 when none or when
// find is empty.
long InStr(long start, const std::wstring& s, const std::wstring& find);
inline long InStr(const std::wstring& s, const std::wstring& find) { return InStr(1, s, find); }
// The last position of find in s; 0 when none or when find is empty.
long InStrRev(const std::wstring& s, const std::wstring& find);
// count characters from position start (from 1); fewer at the end.
std::wstring Mid(const std::wstring& s, long start, long count);
std::wstring Mid(const std::wstring& s, long start);
std::wstring Left(const std::wstring& s, long count);
// Without leading and trailing blanks.
std::wstring Trim(const std::wstring& s);
std::wstring UCase(std::wstring s);
bool StartsWithNoCase(const std::wstring& s, const std::wstring& prefix);
bool EqualNoCase(const std::wstring& a, const std::wstring& b);
// The character at a position from 1; 0 outside the text.
wchar_t CharAt(const std::wstring& s, long position);

}
