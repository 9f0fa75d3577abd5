// The DLLs the program leaves to their first use: the built Velkast.exe does
// not import them, and what they serve still works through them.
#include "MenuPainter.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

// The names of the DLLs in a program's import table, lower-cased. The image
// is mapped as the loader maps it, but nothing it imports is loaded.
std::vector<std::string> ImportedDlls(const std::wstring& file)
{
    const HMODULE module = LoadLibraryExW(file.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    // An empty list cannot pass for a program without the late DLLs, as the test also requires
    // user32.dll to be found.
    if (!module)
        return {};
    const auto* base = reinterpret_cast<const BYTE*>(module);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    // The directory holds an offset from the image base, which can be added directly because the
    // file is mapped as an image. DLLs loaded on first use are listed in a separate delay-import
    // directory, so they do not turn up here.
    const DWORD table = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    std::vector<std::string> names;
    // An offset of 0 means there is no import table; otherwise a descriptor with a zero Name ends
    // it.
    for (const auto* import = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + table); table && import->Name;
         ++import) {
        std::string name = reinterpret_cast<const char*>(base + import->Name);
        // Import tables keep the linker's spelling, as in USER32.dll, so case is levelled before
        // comparing.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        names.push_back(name);
    }
    FreeLibrary(module);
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
    // The bitmap is made for the screen, because a new memory context holds a one-pixel monochrome
    // bitmap and would give a monochrome canvas.
    const HBITMAP canvas = CreateCompatibleBitmap(screen, 8, 8);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ previous = SelectObject(dc, canvas);
    const RECT all{0, 0, 8, 8};
    velkast::documents::MenuPainter::Fill(dc, all, kGround);

    velkast::documents::MenuPainter::DrawPicture(dc, L"SUBMENU", 0, 0);
    // Of the 8 * 8 = 64 pixels, some but not all must keep the ground colour: 0 would mean an
    // opaque picture, 64 that nothing was drawn.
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
