// The builder's standard menus, strings 14000 to 14004 of its string table,
// read from the builder's module as the menu pane's "Std." reads them: each
// caption's "\t" before a shortcut stays two characters, a backslash and a
// "t", as the resource script writes it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

TEST(StandardMenuStrings, TheBuildersModuleHoldsTheFiveStandardMenus)
{
    const char* const menus[] = {
        "&File,ID_FILE,&New,ID_FILE_NEW,&Open\\tCtrl+O,ID_FILE_OPEN,&Save\\tCtrl+S,ID_FILE_SAVE,Save &As,"
        "ID_FILE_SAVEAS,-,-,Print Pre&view,ID_FILE_PREVIEW,Print &Setup,ID_FILE_PRINT_SETUP,&Print\\tCtrl+P,"
        "ID_FILE_PRINT,-,-,E&xit,ID_FILE_EXIT",
        "&Edit,ID_EDIT,&Undo\\tCtrl+Z,ID_EDIT_UNDO,&Redo,ID_EDIT_REDO,-,-,C&ut\\tCtrl+X,ID_EDIT_CUT,&Copy\\tCtrl+C,"
        "ID_EDIT_COPY,&Paste\\tCtrl+V,ID_EDIT_PASTE,&Delete\\tDel,ID_EDIT_DELETE,-,-,Select &All\\tCtrl+A,"
        "ID_EDIT_SELECTALL,-,-,&Properties,ID_EDIT_PROPERTIES",
        "&View,ID_VIEW,&Toolbar,ID_VIEW_TOOLBAR,&Status bar,ID_VIEW_STATUSBAR,-,-,&Refresh,ID_VIEW_REFRESH,&Options,"
        "ID_VIEW_OPTIONS",
        "&Window,ID_WINDOW,C&lose,ID_WINDOW_CLOSE,Close &All,ID_WINDOW_CLOSEALL,-,-,&Cascade,ID_WINDOW_CASCADE,"
        "Tile &Horizontaly,ID_WINDOW_TILEH,&Tile Verticaly,ID_WINDOW_TILEV",
        "&Help,ID_HELP,&Content,ID_HELP_CONTENT,&Search,ID_HELP_SEARCH,-,-,&About,ID_HELP_ABOUT",
    };
    const HMODULE builder = LoadLibraryExW(VELKCBUILDER_DLL, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(builder, nullptr);
    for (UINT k = 0; k < 5; ++k) {
        char text[1024] = {};
        const int length = LoadStringA(builder, 14000 + k, text, sizeof text);
        EXPECT_EQ(std::string(text, static_cast<size_t>(length > 0 ? length : 0)), menus[k]) << 14000 + k;
    }
    char file[1024] = {};
    LoadStringA(builder, 14000, file, sizeof file);
    EXPECT_EQ(std::string(file).find('\t'), std::string::npos) << "no TAB character";
    FreeLibrary(builder);
}

} // namespace
