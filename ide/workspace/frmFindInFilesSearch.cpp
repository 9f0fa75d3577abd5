// The search of find in files: the project's files or the folder walk, each
// file loaded into the hidden editor and searched line by line, one hit row
// per line, the limit tested between files or folders.
#include "frmFindInFiles.h"

#include "ExtensionPatterns.h"
#include "FileSystemFolders.h"
#include "SearchRules.h"
#include "TextPresence.h"

#include "EditorControl.h"
#include "ProjectModel.h"
#include "clsDocuments.h"

#include "LateBound.h"
#include "frmOutput.h"

#include "Application.h"
#include "Bstr.h"
#include "Procedure.h"
#include "RuntimeError.h"

#include <optional>

namespace velkast::workspace {

namespace {

constexpr wchar_t kModule[] = L"frmFindInFiles.frm";
constexpr short kStatusSearching = 16;  // the hourglass picture
// The error number of a file that cannot be read.
constexpr long kFileAccessError = 75;

// The file's bytes; nothing when it cannot be read (the editor then reports it).
std::optional<std::string> FileBytes(const std::wstring& file)
{
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    LARGE_INTEGER size{};
    std::optional<std::string> bytes;
    if (GetFileSizeEx(handle, &size) && size.QuadPart < MAXDWORD) {
        std::string read(static_cast<std::size_t>(size.QuadPart), '\0');
        DWORD done = 0;
        if (ReadFile(handle, read.data(), static_cast<DWORD>(read.size()), &done, nullptr) && done == read.size())
            bytes = std::move(read);
    }
    CloseHandle(handle);
    return bytes;
}

// Whether the editor has to load the file: not when its bytes plainly do not
// hold the text. Loading into the editor is by far the dearest step, and most
// files of a tree hold no hit.
bool MayHoldText(const std::wstring& file, const std::string& text, bool matchCase)
{
    const std::optional<std::string> bytes = FileBytes(file);
    return !bytes || TextMayOccur(*bytes, text, matchCase);
}

// Holds a list's drawing while one file's hit rows go in. A list that draws
// after every row, scrolling to it, spends far longer on that than the search
// spends on the file; the rows show together once the file is done.
class DrawingPaused {
public:
    explicit DrawingPaused(HWND list) : list_(list) { SendMessageW(list_, WM_SETREDRAW, FALSE, 0); }
    ~DrawingPaused()
    {
        SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(list_, nullptr, TRUE);
    }
    DrawingPaused(const DrawingPaused&) = delete;
    DrawingPaused& operator=(const DrawingPaused&) = delete;

private:
    HWND list_;
};

}

void frmFindInFiles::cmdOK_Click()
{
    errors::Procedure proc(kModule, L"cmdOK_Click");
    proc.Step(1, [this] { RunSearch(); });
}

void frmFindInFiles::RunSearch()
{
    ExtensionPatterns.clear();
    PendingFolders.clear();
    std::wstring ext = cmbExtension.Text();
    if (ext.empty())
        ext = L"*.*";
    SearchText = txtFind.Text();
    findHistory_.AddItem(SearchText);
    ExtensionPatterns = SplitExtensionPatterns(ext);
    MatchWhole = Ticked(kWholeWord);
    MatchCase = Ticked(kMatchCase);
    Pane = Ticked(kPane2) ? 2 : 1;

    shell::frmOutput* output = shell::frmOutput::Instance();
    if (output) {
        output->ShowForm();
        output->StartSearh(Pane, SearchStartMessage(SearchText));
    }
    Hide();
    forms::DoEvents();
    HitCount = 0;
    if (SearchesProject(ext))
        SearchProject();
    else
        SearchFolders();
    if (output)
        output->EndSearch(Pane, SearchEndMessage(HitCount));
    Unload();
    documents::Documents().SetStatusText(L"Ready", 0);
}

void frmFindInFiles::SearchProject()
{
    const com::Variant files = documents::ProjectFiles();
    IDispatch* collection = shell::ObjectOf(files);
    const long count = shell::LongOf(shell::GetMember(collection, L"Count"));
    for (long i = 1; i <= count; ++i) {
        const com::Variant file = shell::GetMember(collection, L"item", {com::Variant(i)});
        if (!IsSearchedProjectFile(shell::LongOf(shell::GetMember(shell::ObjectOf(file), L"FileType"))))
            continue;
        SearchFile(shell::TextOf(shell::GetMember(shell::ObjectOf(file), L"FileName")));
        if (LimitPassed(HitCount))
            return;
    }
}

void frmFindInFiles::SearchFolders()
{
    FileSystemFolders fileSystem;
    FolderWalk walk(fileSystem, ExtensionPatterns, Ticked(kSubdirs));
    walk.Run(txtWhere.Text(), {[this](const std::wstring& file) { SearchFile(file); },
                               [this] { return LimitPassed(HitCount); }, [] { forms::DoEvents(); }});
    PendingFolders = walk.PendingFolders();
}

void frmFindInFiles::SearchFile(const std::wstring& file)
{
    // A file ruled out by its bytes is passed over unseen: not even the
    // status bar, whose update would cost more than the whole test.
    if (!MayHoldText(file, com::AnsiFromWide(SearchText), MatchCase))
        return;
    errors::Procedure proc(kModule, L"SearchFile", file);
    documents::EditorControl editor(ctBox.Dispatch());
    bool loaded = false;
    proc.Step(1, [&] { documents::Documents().SetStatusText(L"Search " + file, kStatusSearching); });
    proc.Step(2, [&] {
        loaded = editor.Load(file);
        if (!loaded)
            throw errors::RuntimeError(kFileAccessError, "Path/File access error: '" + com::AnsiFromWide(file) + "'");
        editor.GotoLine(1);
    });
    // Going on past a file that did not load searches nothing in its place.
    proc.Step(3, [&] {
        if (!loaded)
            return;
        std::optional<DrawingPaused> paused;
        if (shell::frmOutput* output = shell::frmOutput::Instance())
            paused.emplace(output->lvFind[Pane - 1].hWnd());
        const long lineCount = editor.LineCount();
        long from = 1;
        while (shell::FlagOf(editor.Call(L"Find", {com::Variant(SearchText), com::Variant(MatchWhole),
                                                   com::Variant(MatchCase), com::Variant(true)}))) {
            // A match above the line searched from is the editor starting
            // over at the top: the file is done.
            if (FoundLine < from)
                break;
            if (shell::frmOutput* output = shell::frmOutput::Instance())
                output->FoundInFile(Pane, file, FoundLine, editor.Line(FoundLine));
            ++HitCount;
            if (FoundLine >= lineCount)
                break;
            from = FoundLine + 1;
            editor.GotoLine(from);
            forms::DoEvents();
        }
    });
}

}
