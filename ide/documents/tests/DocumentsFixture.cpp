// The fixture of the documents' tests.
#include "DocumentsFixture.h"

#include "clsDocuments.h"
#include "clsForms.h"

#include "AddInEvents.h"
#include "LateBound.h"
#include "MSubclass.h"

#include "Application.h"
#include "DialogResponder.h"
#include "Programs.h"

#include <fstream>
#include <sstream>

namespace velkast::documents::testing {

void DocumentsTest::SetUpTestSuite()
{
    // Registered once for the suite, before any test creates a window that hosts these controls. A
    // server that fails to register ends the setup and is named in the message.
    for (const wchar_t* server : {CODESCAN_OCX, HILITOR_OCX, DESIGNPAD_OCX, SCANREP_DLL})
        ASSERT_EQ(velkast::testing::RegisterServer(server), 0) << server;
    shell::EnableSubclassing();
}

void DocumentsTest::SetUp()
{
    forms::App().Title = kTitle;
    folder = velkast::testing::MakeTemporaryFolder(L"documents");
    // Windows does not remove a folder that is a process's current one, so the process steps out
    // of it before the folder is emptied.
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
    fs::create_directories(folder);
    header = folder / "shapes.h";
    source = folder / "shapes.cpp";
    notes = folder / "notes.txt";
    // The tests change, lock and delete these copies; the checked-in files stay as they are.
    for (const fs::path& file : {header, source, notes})
        fs::copy_file(fs::path(DOCUMENTS_TEST_DATA) / file.filename(), file);
    main.Show();
    workspace.Load();
    workspace.Init();
    // After the main window's load, which connects the listed add-ins (none)
    // and leaves no current add-in.
    addIn = com::ComPtr<RecordingAddIn>(new RecordingAddIn());
    shell::SetCurrentAddIn(addIn.Get());
}

void DocumentsTest::TearDown()
{
    {
        // A window left with changes asks to save them as it closes.
        velkast::testing::DialogResponder responder(L"", IDNO);
        // The designer and code windows close before the workspace and the main window, all under
        // the responder, since an unanswered question would hold the run.
        FormWindows().UnloadAll();
        Documents().UnloadAll();
        workspace.Unload();
        main.Unload();
    }
    shell::SetCurrentAddIn(nullptr);
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    // MakeReadOnly may have taken the write permission from files here, and Windows refuses to
    // delete those. Errors are swallowed, so cleaning up does not throw.
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ignored);
    fs::remove_all(folder, ignored);
}

void DocumentsTest::MakeProject()
{
    IDispatch* tree = workspace.tView.Dispatch();
    const fs::path project = folder / "sample.vkp";
    shell::CallMember(tree, L"NewProject", {com::Variant(project.wstring()), 0L, 0L});
    const com::Variant files = shell::GetMember(tree, L"files");
    shell::CallMember(shell::ObjectOf(files), L"Add", {com::Variant(header.wstring()), com::Variant(short{2})});
    shell::CallMember(shell::ObjectOf(files), L"Add", {com::Variant(source.wstring()), com::Variant(short{1})});
    // Written to disk so that a test can close the project and open it again from its file.
    shell::CallMember(tree, L"Save");
}

frmDocument& DocumentsTest::Open(const fs::path& file)
{
    Documents().OpenExternalFile(file.wstring());
    forms::DoEvents();
    frmDocument* code = Documents().FindDocument(file.wstring());
    // The caller gets a reference, so a missing window has to end the test here.
    if (!code)
        throw std::runtime_error("no code window shows the file");
    return *code;
}

void DocumentsTest::Type(frmDocument& code, const std::wstring& text)
{
    const HWND editor = code.tBox.Window();
    SetFocus(editor);
    // Sent one at a time, so the editor has handled each character before the next arrives.
    for (wchar_t c : text)
        SendMessageW(editor, WM_CHAR, c, 1);
    forms::DoEvents();
}

void DocumentsTest::Wait(unsigned milliseconds)
{
    const DWORD end = GetTickCount() + milliseconds;
    // The signed difference stays right when the tick count wraps: with the end at 16 and the
    // count at 16 below the wrap, 32 milliseconds remain.
    while (static_cast<long>(end - GetTickCount()) > 0) {
        forms::DoEvents();
        Sleep(5);
    }
    forms::DoEvents();
}

std::string DocumentsTest::FileText(const fs::path& file)
{
    // Binary mode keeps the carriage returns, which the tests compare.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}

namespace velkast::documents::testing {

void DocumentsTest::MakeReadOnly(const fs::path& file)
{
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

}
