// The resource editor window's symbol list at its limit, under Wine: a list
// of 4096 symbols, more than any header gives it, refuses one more with a
// message and writes all of them back.
#include "frmResourceEditor.h"

#include "WindowsSystem.h"

#include "Bstr.h"
#include "ComApartment.h"
#include "Programs.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <fstream>

namespace cbuilder::resources {
namespace {

class RecordingMessages : public UserMessages {
public:
    void Show(const std::string& text, MessageIcon) override { shown.push_back(text); }
    void ReportUnexpectedError(const std::string& module, const std::string& procedure, std::exception_ptr) override
    {
        // Both kinds of message go into one list, so comparing it with a single text also shows
        // that no unexpected error was reported.
        shown.push_back("unexpected error in " + module + "." + procedure);
    }
    std::vector<std::string> shown;
};

TEST(ResourceEditorWindow, AFullSymbolListRefusesAnotherSymbolAndWritesAllBack)
{
    // Declared first, the apartment is destroyed last, after the editor and the library.
    velkast::testing::ComApartment apartment;
    LibraryState library;
    library.os = std::make_unique<win::WindowsSystem>();
    auto recording = std::make_unique<RecordingMessages>();
    RecordingMessages& messages = *recording;
    library.messages = std::move(recording);
    const std::unique_ptr<win::frmConsole> noConsole;
    const win::DispatchDriver noDocuments;
    clsProjectResource projectResource(library, noConsole, noDocuments);

    const std::string folder = velkast::com::AnsiFromWide(velkast::testing::MakeTemporaryFolder(L"resource-window"));
    const std::string script = folder + "\\limits.rc";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the editor opens it.
    std::ofstream(script, std::ios::binary) << "STRINGTABLE\r\nBEGIN\r\n    IDS_ONE \"One\"\r\nEND\r\n";
    frmResourceEditor editor(library, projectResource);
    editor.OpenResourceFile(script);
    // The rows are put straight into the list view, past the editor's own check, until the limit
    // is reached.
    for (int symbol = 1; symbol <= clsResIncludes::MaxSymbols; ++symbol) {
        editor.lvIncludeMap.AddItem(L"", L"ID_" + std::to_wstring(symbol));
        std::wstring value = std::to_wstring(symbol);
        LVITEMW cell{};
        cell.iSubItem = 1;
        cell.pszText = value.data();
        // The message counts rows from 0, hence symbol - 1; subitem 1 is the value's column.
        SendMessageW(editor.lvIncludeMap.hWnd(), LVM_SETITEMTEXTW, static_cast<WPARAM>(symbol - 1),
                     reinterpret_cast<LPARAM>(&cell));
    }

    std::string name = "ID_MORE";
    EXPECT_FALSE(editor.InsertNewIncludeData(name, false));
    EXPECT_EQ(messages.shown, std::vector<std::string>{"The symbol header is full: it holds 4096 symbols."});
    EXPECT_EQ(editor.lvIncludeMap.ItemCount(), 4096);

    // With room for one, it joins.
    editor.lvIncludeMap.RemoveItem(1);
    EXPECT_TRUE(editor.InsertNewIncludeData(name, false));
    ASSERT_EQ(editor.lvIncludeMap.ItemCount(), 4096);
    EXPECT_EQ(editor.lvIncludeMap.ListItems(4096).Text(), L"ID_MORE");
    EXPECT_EQ(editor.lvIncludeMap.ListItems(4096).SubItems(1), L"4097") << "one more than the largest below 30000";
    // The list must be stored before the model is read. With ID_1 gone, ID_2 comes first and the
    // new symbol last.
    editor.StoreIncludeMap();
    const clsResIncludes& symbols = editor.Model().m_includes;
    EXPECT_EQ(symbols.count(), 4096);
    EXPECT_EQ(symbols.ID(1), "ID_2");
    EXPECT_EQ(symbols.ID(4096), "ID_MORE");
    editor.Unload();
}

} // namespace
} // namespace cbuilder::resources
