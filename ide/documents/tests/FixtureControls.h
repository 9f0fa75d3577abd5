// Control classes written into the test prefix's class registrations for
// the catalogue, the palette and the ActiveX Components dialog, and removed
// again: every way a registration can make a class a catalogued control or
// leave it out.
#pragma once

#include <string>

namespace velkast::documents::testing {

// The fixture classes' ids.
inline constexpr wchar_t kBothBitmaps[] = L"{5E1C0A01-7A2B-4C3D-9E4F-A0B1C2D3E401}";
inline constexpr wchar_t kOldBitmap[] = L"{5E1C0A01-7A2B-4C3D-9E4F-A0B1C2D3E402}";
inline constexpr wchar_t kEmptyProgID[] = L"{5E1C0A01-7A2B-4C3D-9E4F-A0B1C2D3E403}";
inline constexpr wchar_t kNoControl[] = L"{5E1C0A01-7A2B-4C3D-9E4F-A0B1C2D3E404}";
inline constexpr wchar_t kLocalServer[] = L"{5E1C0A01-7A2B-4C3D-9E4F-A0B1C2D3E405}";
inline constexpr wchar_t kNoBitmap[] = L"{5E1C0A01-7A2B-4C3D-9E4F-A0B1C2D3E406}";
inline constexpr wchar_t kSameProgID[] = L"{5E1C0A01-7A2B-4C3D-9E4F-A0B1C2D3E407}";
inline constexpr wchar_t kNoServerPath[] = L"{5E1C0A01-7A2B-4C3D-9E4F-A0B1C2D3E408}";
inline constexpr wchar_t kMissingFile[] = L"{5E1C0A01-7A2B-4C3D-9E4F-A0B1C2D3E409}";

// Writes the fixture classes; the toolbox bitmaps of the catalogued ones
// name bitmapFile ("file, 1").
void WriteFixtureControls(const std::wstring& bitmapFile);
void RemoveFixtureControls();

}
