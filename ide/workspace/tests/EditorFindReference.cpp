// The reference rows of find in files, from a real editor control.
#include "EditorFindReference.h"

#include "ExtensionPatterns.h"
#include "FileSystemFolders.h"
#include "FolderWalk.h"
#include "SearchRules.h"

#include "EditorControl.h"

#include "LateBound.h"
#include "OutputRows.h"

namespace velkast::workspace::testing {

EditorFindReference::EditorFindReference()
{
    host_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    editor_.CreateOrRaise(L"HILITOR.HilitorCtrl.1", host_);
    documents::EditorControl(editor_.Dispatch()).Put(L"SyntaxColoring", com::Variant(false));
}

EditorFindReference::~EditorFindReference()
{
    // The control goes first, while the window that hosts it still exists.
    editor_.Close();
    DestroyWindow(host_);
}

// The hit count runs across all files, and the walk gets the limit test as a callback. SearchFile
// does not test the limit itself, so a file once begun is searched to its end: 150 hits in one
// file give 150 rows.
std::vector<std::wstring> EditorFindReference::Rows(const ReferenceSearch& search)
{
    std::vector<std::wstring> rows{SearchStartMessage(search.text)};
    long hits = 0;
    FileSystemFolders fileSystem;
    FolderWalk walk(fileSystem, SplitExtensionPatterns(search.patterns.empty() ? L"*.*" : search.patterns),
                    search.subdirs);
    walk.Run(search.where, {[&](const std::wstring& file) { SearchFile(file, search, rows, hits); },
                            [&] { return LimitPassed(hits); }, [] {}});
    rows.push_back(SearchEndMessage(hits));
    return rows;
}

void EditorFindReference::SearchFile(const std::wstring& file, const ReferenceSearch& search,
                                     std::vector<std::wstring>& rows, long& hits)
{
    // A file the editor cannot load has no lines to find in.
    documents::EditorControl editor(editor_.Dispatch());
    if (!editor.Load(file))
        return;
    editor.GotoLine(1);
    const long lineCount = editor.LineCount();
    long from = 1;
    while (shell::FlagOf(editor.Call(L"Find", {com::Variant(search.text), com::Variant(search.wholeWord),
                                               com::Variant(search.matchCase), com::Variant(true)}))) {
        const long line = editor.LineNum();
        // A match above the line searched from: the editor started over.
        if (line < from)
            break;
        rows.push_back(shell::HitRow(file, line, editor.Line(line)));
        ++hits;
        // After a match on the last line there is no next line to start from.
        if (line >= lineCount)
            break;
        // Skips the rest of the matched line, so several matches on it give one row and count as
        // one hit.
        from = line + 1;
        editor.GotoLine(from);
    }
}

}
