// The DLLs the program leaves to their first use: the built Velkast.exe does
// not import them, and what they serve still works through them.
#include "MenuPainter.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The names of the DLLs in a PE file's import table, lower-cased; empty when
// the file is no PE image.
std::vector<std::string> ImportedDlls(const std::wstring& file)
{
    std::ifstream in(std::filesystem::path(file), std::ios::binary);
    const std::vector<char> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = [&image](size_t offset, size_t size) { return offset + size <= image.size(); };
    if (!at(0, sizeof(IMAGE_DOS_HEADER)))
        return {};
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image.data());
    if (!at(dos->e_lfanew, sizeof(IMAGE_NT_HEADERS64)))
        return {};
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(image.data() + dos->e_lfanew);
    const IMAGE_SECTION_HEADER* sections = IMAGE_FIRST_SECTION(nt);
    // A virtual address of the image as an offset into the file.
    const auto offsetOf = [&](DWORD address) -> size_t {
        for (WORD n = 0; n < nt->FileHeader.NumberOfSections; ++n) {
            const IMAGE_SECTION_HEADER& section = sections[n];
            if (address >= section.VirtualAddress && address < section.VirtualAddress + section.SizeOfRawData)
                return address - section.VirtualAddress + section.PointerToRawData;
        }
        return image.size();
    };
    std::vector<std::string> names;
    const DWORD table = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (size_t entry = offsetOf(table); at(entry, sizeof(IMAGE_IMPORT_DESCRIPTOR));
         entry += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        const auto* import = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(image.data() + entry);
        if (import->Name == 0)
            break;
        std::string name;
        for (size_t c = offsetOf(import->Name); c < image.size() && image[c]; ++c)
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(image[c])));
        names.push_back(name);
    }
    return names;
}

}

TEST(ProgramImports, TheProgramLeavesTheDialogsHelpAndBlendingDllsToTheirFirstUse)
{
    wchar_t program[MAX_PATH] = {};
    GetFullPathNameW(VELKAST_EXE, MAX_PATH, program, nullptr);
    const std::vector<std::string> dlls = ImportedDlls(program);
    EXPECT_NE(std::find(dlls.begin(), dlls.end(), "user32.dll"), dlls.end()) << "the import table was read";
    for (const char* later : {"comdlg32.dll", "hhctrl.ocx", "msimg32.dll"})
        EXPECT_EQ(std::find(dlls.begin(), dlls.end(), later), dlls.end()) << later;
}

TEST(ProgramImports, AMenuPictureDrawsWithItsMagentaLeftTransparent)
{
    constexpr COLORREF kGround = RGB(0, 200, 0);
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP canvas = CreateCompatibleBitmap(screen, 8, 8);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ previous = SelectObject(dc, canvas);
    const RECT all{0, 0, 8, 8};
    velkast::documents::MenuPainter::Fill(dc, all, kGround);

    velkast::documents::MenuPainter::DrawPicture(dc, L"SUBMENU", 0, 0);
    int ground = 0;
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y)
            ground += GetPixel(dc, x, y) == kGround;
    }
    EXPECT_GT(ground, 0) << "the picture's magenta shows what lay below";
    EXPECT_LT(ground, 64) << "the picture's arrow is drawn";
    SelectObject(dc, previous);
    DeleteObject(canvas);
    DeleteDC(dc);
}
