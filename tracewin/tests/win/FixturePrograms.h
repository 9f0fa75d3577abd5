// The fixture programs of the debug console's tests, copied into a folder
// whose name holds a blank, as a user's project folder may.
#pragma once

#include <string>

namespace tracewin::testing {

// A fresh folder "<temporary>\...\with blank\" holding a copy of every
// fixture program, and beside it a decoy "with.exe"; its path ends in a
// backslash.
std::wstring CopyFixtures(const std::wstring& testName);

// The names of the fixture programs.
inline constexpr const wchar_t* kWriter = L"tracewin_fixture_writer.exe";
inline constexpr const wchar_t* kParent = L"tracewin_fixture_parent.exe";
inline constexpr const wchar_t* kMarker = L"tracewin_fixture_marker.exe";
inline constexpr const wchar_t* kWaiter = L"tracewin_fixture_waiter.exe";
inline constexpr const wchar_t* kMany = L"tracewin_fixture_many.exe";
inline constexpr const wchar_t* kLong = L"tracewin_fixture_long.exe";
inline constexpr const wchar_t* kClient = L"tracewin_fixture_client.exe";

// Whether a process of the program (its file name) is running.
bool ProgramRuns(const std::wstring& fileName);

} // namespace tracewin::testing
