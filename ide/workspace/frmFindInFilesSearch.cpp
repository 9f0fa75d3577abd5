// The search of find in files: the project's files or the folder walk, each
// file read once into one buffer and its hits taken from its bytes by the
// editor's own rules, one hit row per line, the limit tested between files or
// folders.
#include "frmFindInFiles.h"

#include "ExtensionPatterns.h"
#include "FileSystemFolders.h"
#include "SearchRules.h"
#include "TextPresence.h"
#include "TextFileSearch.h"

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

// Reads a file's bytes into bytes, whose room is kept from file to file;
// false when the file cannot be read.
bool ReadFileBytes(const std::wstring& file, std::string& bytes)
{
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size{};
    bool read = false;
    if (GetFileSizeEx(handle, &size) && size.QuadPart < MAXDWORD) {
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
        DWORD done = 0;
        read = ReadFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) && done == bytes.size();
    }
    CloseHandle(handle);
    return read;
}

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
    searchBytes_ = com::AnsiFromWide(SearchText);
    {
        // The closing row goes in while the pane's drawing is still held, so
        // the pane draws once with it rather than once more for it.
        PacedMessagePump pump(output ? output->lvFind[Pane - 1].hWnd() : nullptr, [this] { ShowSearchedFile(); });
        if (SearchesProject(ext))
            SearchProject(pump);
        else
            SearchFolders(pump);
        if (output)
            output->EndSearch(Pane, SearchEndMessage(HitCount));
    }
    fileBytes_ = {};
    fileToShow_.clear();
    Unload();
    documents::Documents().SetStatusText(L"Ready", 0);
}

void frmFindInFiles::SearchProject(PacedMessagePump& pump)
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
        pump.Turn();
    }
}

void frmFindInFiles::SearchFolders(PacedMessagePump& pump)
{
    FileSystemFolders fileSystem;
    FolderWalk walk(fileSystem, ExtensionPatterns, Ticked(kSubdirs));
    walk.Run(txtWhere.Text(), {[this](const std::wstring& file) { SearchFile(file); },
                               [this] { return LimitPassed(HitCount); }, [&pump] { pump.Turn(); }});
    PendingFolders = walk.PendingFolders();
}

// The status bar shows "Search " and the file when the messages run: only
// the last file that held the text since the last turn could show, so the
// others are not written to it at all.
void frmFindInFiles::ShowSearchedFile()
{
    if (fileToShow_.empty())
        return;
    documents::Documents().SetStatusText(L"Search " + fileToShow_, kStatusSearching);
    fileToShow_.clear();
}

void frmFindInFiles::SearchFile(const std::wstring& file)
{
    // A file whose bytes plainly do not hold the text is passed over unseen:
    // not even the status bar, whose update would cost more than the test.
    bool read = ReadFileBytes(file, fileBytes_);
    if (read && !TextMayOccur(fileBytes_, searchBytes_, MatchCase))
        return;
    errors::Procedure proc(kModule, L"SearchFile", file);
    std::optional<std::vector<hilitor::FoundLine>> found;
    // A file that could not be read is named at once: its error box comes
    // up before the next turn.
    proc.Step(1, [&] {
        fileToShow_ = file;
        if (!read)
            ShowSearchedFile();
    });
    // The lines are taken as a code window would hold the file, so a file
    // the editor would refuse is reported as one it cannot load. A retry
    // reads the file again.
    proc.Step(2, [&] {
        if (!read)
            read = ReadFileBytes(file, fileBytes_);
        if (read)
            found = hilitor::FindLinesInFileText(fileBytes_, searchBytes_, MatchWhole, MatchCase);
        if (!found)
            throw errors::RuntimeError(kFileAccessError, "Path/File access error: '" + com::AnsiFromWide(file) + "'");
    });
    // Going on past a file that could not be read searches nothing in its place.
    proc.Step(3, [&] {
        if (!found)
            return;
        shell::frmOutput* output = shell::frmOutput::Instance();
        for (const hilitor::FoundLine& hit : *found) {
            if (output)
                output->FoundInFile(Pane, file, hit.line, com::WideFromAnsi(hit.text));
            ++HitCount;
        }
    });
}

}
