// The fixture control classes in the registry.
#include "FixtureControls.h"

#include <windows.h>

#include <initializer_list>
#include <utility>

namespace velkast::documents::testing {

namespace {

using Values = std::initializer_list<std::pair<const wchar_t*, std::wstring>>;

// Writes the class key with its description and one subkey per pair (a
// subkey's default value; an empty value is still written).
void WriteClass(const std::wstring& clsid, const std::wstring& name, Values subkeys)
{
    // The class's own key; its default value holds the description and the subkeys go below it.
    const std::wstring root = L"CLSID\\" + clsid;
    auto write = [](const std::wstring& key, const std::wstring& value) {
        HKEY handle = nullptr;
        // An existing key is opened rather than refused, so writing over classes left by an
        // earlier run works.
        RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr);
        // The null name selects the key's default value. The size is in bytes and includes the
        // terminating null: an empty text is written as 2 bytes, which is different from having no
        // value.
        RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(handle);
    };
    write(root, name);
    for (const auto& [subkey, value] : subkeys)
        write(root + L"\\" + subkey, value);
}

}

void WriteFixtureControls(const std::wstring& bitmapFile)
{
    // The registry form of a toolbox bitmap: the file, a comma and the number of the bitmap in it.
    const std::wstring bitmap = bitmapFile + L", 1";
    // The two bitmap values name different files, so a test can tell which one was read.
    WriteClass(kBothBitmaps, L"Fixture Both Bitmaps",
               {{L"Control", L""}, {L"ProgID", L"Fixture.Both"}, {L"ToolboxBitmap32", bitmap},
                {L"ToolboxBitmap", L"C:\\old\\both.ocx, 9"}, {L"InprocServer32", L"C:\\fixture\\both.ocx"}});
    // Has only the older ToolboxBitmap subkey, with the usable bitmap in it.
    WriteClass(kOldBitmap, L"Fixture Old Bitmap",
               {{L"Control", L""}, {L"ProgID", L"Fixture.Old"}, {L"ToolboxBitmap", bitmap},
                {L"InprocServer32", L"C:\\fixture\\old.ocx"}});
    // The ProgID subkey exists but its value is empty.
    WriteClass(kEmptyProgID, L"Fixture Empty ProgID",
               {{L"Control", L""}, {L"ProgID", L""}, {L"ToolboxBitmap32", bitmap},
                {L"InprocServer32", L"C:\\fixture\\empty.ocx"}});
    // Complete except for the Control subkey, so that is the only reason to treat it differently.
    WriteClass(kNoControl, L"Fixture No Control",
               {{L"ProgID", L"Fixture.NoControl"}, {L"ToolboxBitmap32", bitmap},
                {L"InprocServer32", L"C:\\fixture\\none.ocx"}});
    // Served by an executable: LocalServer32 takes the place of InprocServer32.
    WriteClass(kLocalServer, L"Fixture Local Server",
               {{L"Control", L""}, {L"ProgID", L"Fixture.Local"}, {L"ToolboxBitmap32", bitmap},
                {L"LocalServer32", L"C:\\fixture\\local.exe"}});
    // Neither of the two bitmap subkeys is written.
    WriteClass(kNoBitmap, L"Fixture No Bitmap",
               {{L"Control", L""}, {L"ProgID", L"Fixture.NoBitmap"}, {L"InprocServer32", L"C:\\fixture\\nb.ocx"}});
    // A second class under the first one's ProgID.
    WriteClass(kSameProgID, L"Fixture Both Again",
               {{L"Control", L""}, {L"ProgID", L"Fixture.Both"}, {L"ToolboxBitmap32", bitmap},
                {L"InprocServer32", L"C:\\fixture\\again.ocx"}});
    // The InprocServer32 subkey exists but names no file, unlike the local server's class, which
    // has no such subkey.
    WriteClass(kNoServerPath, L"Fixture No Server Path",
               {{L"Control", L""}, {L"ProgID", L"Fixture.NoPath"}, {L"ToolboxBitmap32", bitmap},
                {L"InprocServer32", L""}});
    // Catalogued, but its bitmap's file is not there.
    WriteClass(kMissingFile, L"Fixture Missing File",
               {{L"Control", L""}, {L"ProgID", L"Fixture.Missing"},
                {L"ToolboxBitmap32", L"C:\\no such folder\\gone.ocx, 1"}, {L"InprocServer32", L"C:\\gone.ocx"}});
}

void RemoveFixtureControls()
{
    // Deletes each class key with its subkeys. The result is ignored, so a class that was never
    // written does no harm. The list has to name the same ids as the writer above, or a class
    // stays registered after the tests.
    for (const wchar_t* clsid : {kBothBitmaps, kOldBitmap, kEmptyProgID, kNoControl, kLocalServer, kNoBitmap,
                                 kSameProgID, kNoServerPath, kMissingFile})
        RegDeleteTreeW(HKEY_CLASSES_ROOT, (std::wstring(L"CLSID\\") + clsid).c_str());
}

}
