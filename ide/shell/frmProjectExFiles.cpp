// The workspace window's operations on the project's files: removing the
// selected file, moving it to another folder, jumping to an event handler
// and the Edit menu while the window is active.
#include "frmProjectEx.h"

#include "AddInEvents.h"
#include "FileHelpers.h"
#include "LateBound.h"
#include "MainMenuHelpers.h"
#include "PathHelpers.h"
#include "ProgramVersion.h"
#include "frmMain.h"

#include "EditorControl.h"
#include "clsDocuments.h"
#include "frmDocument.h"

#include "Application.h"
#include "Bstr.h"
#include "Procedure.h"

#include <optional>

namespace velkast::shell {

namespace {

// Carries out the operations on the project's files through late-bound calls on the tree, and
// tells the add-ins about changes. Each public method opens an errors::Procedure and wraps its
// calls in numbered steps, which SelectedFileOf begins for the two methods on the selected file.
// ViewEvent searches a class's source, then its header, for a handler and opens the place it
// finds, or the top of the file after a message.
constexpr wchar_t kModule[] = L"frmProjectEx";
constexpr long kFileAdded = 16, kFileRemoved = 17;
constexpr wchar_t kRefreshAdvice[] = L"There could be syntax error in the source code. Please choose VIEW - REFRESH option";

// The kind decides whether the source or the header that holds the class is returned. The result
// may be null, and the callers test for it.
com::ComPtr<IDispatch> ClassFileOf(IDispatch* files, const std::wstring& className, short kind)
{
    return ObjectRef(CallMember(files, L"FindClass_File", {com::Variant(className), com::Variant(kind)}));
}

// The file's class of that name, or null when the file has none.
com::ComPtr<IDispatch> ClassIn(IDispatch* file, const std::wstring& className)
{
    // Uses the driver directly so that a failed lookup can be seen here and turned into null; for
    // ViewEvent a file without the class is a normal case.
    com::Variant found;
    if (FAILED(com::DispatchDriver(file).Get(L"item", found, {com::Variant(className)})))
        return {};
    return ObjectRef(found);
}

// The line of the class's first function of that name, if it has one.
std::optional<long> FunctionLine(IDispatch* cls, const std::wstring& name)
{
    // Functions count from 1 and the names must match exactly. The optional result keeps "not
    // there" apart from any line number.
    const long count = LongOf(GetMember(cls, L"CountFunc"));
    for (long i = 1; i <= count; ++i) {
        const com::Variant function = GetMember(cls, L"func", {com::Variant(i)});
        if (TextOf(GetMember(ObjectOf(function), L"Name")) == name)
            return LongOf(GetMember(ObjectOf(function), L"Line"));
    }
    return std::nullopt;
}

// Holds its own reference to the file object, so the object outlives the message boxes shown while
// a caller works with it. The path stays empty when there is no file.
struct SelectedFile {
    com::ComPtr<IDispatch> file;  // null when the files view has none selected
    std::wstring path;
};

// The file selected in the files view and its full path, as steps 1 and 2.
SelectedFile SelectedFileOf(errors::Procedure& proc, IDispatch* tree)
{
    SelectedFile selected;
    proc.Step(1, [&] { selected.file = ObjectRef(CallMember(tree, L"GetSelectedFile")); });
    // The path is read only when there is a file. Both callers stop on a null file, so they never
    // ask about an empty path.
    if (selected.file)
        proc.Step(2, [&] { selected.path = TextOf(GetMember(selected.file.Get(), L"FileName")); });
    return selected;
}

void ClassFileNotFound(const std::wstring& className)
{
    forms::MsgBox(L"Can not find file where class '" + className + L"' is defined!\r\n" + kRefreshAdvice,
                  forms::vbCritical);
}

}

// Numbering goes on from the two steps in SelectedFileOf. The path was copied before the removal,
// because the event in step 4 still needs it when the file has left the project.
void frmProjectEx::RemoveSelectedFile()
{
    errors::Procedure proc(kModule, L"RemoveSelectedFile");
    IDispatch* tree = tView.Dispatch();
    const SelectedFile selected = SelectedFileOf(proc, tree);
    if (!selected.file)
        return;
    const std::wstring& path = selected.path;
    if (forms::MsgBox(L"Remove file " + path + L" ?", forms::vbYesNo, kProductName) != forms::vbYes)
        return;
    proc.Step(3, [&] { CallMember(ObjectRef(GetMember(tree, L"files")).Get(), L"Remove", {com::Variant(path)}); });
    proc.Step(4, [&] { DispatchAddInEvent(kFileRemoved, com::Variant(path)); });
    // Writes the project at once, so the removal is not lost if it is closed without saving.
    proc.Step(5, [&] { CallMember(tree, L"Save"); });
    proc.Step(6, [&] {
        // The question box took the focus; this gives it back to the tree, if the tree has a
        // window.
        if (HWND window = tView.Window())
            ::SetFocus(window);
    });
}

// Asks first, then for a folder, and only then writes the new name into the file's entry in the
// tree. A "No" or an empty folder leaves before anything has changed.
void frmProjectEx::ChangeSelectedFile()
{
    errors::Procedure proc(kModule, L"ChangeSelectedFile");
    IDispatch* tree = tView.Dispatch();
    const SelectedFile selected = SelectedFileOf(proc, tree);
    if (!selected.file)
        return;
    const std::wstring& path = selected.path;
    if (forms::MsgBox(path + L"\r\nDo you want to change the PATH of this file?", forms::vbYesNo) != forms::vbYes)
        return;
    // The path helpers work on narrow strings, so the old path is converted once and serves both
    // the folder dialog and the new name.
    const std::string oldPath = com::AnsiFromWide(path);
    const std::wstring folder = GetFolder(com::WideFromAnsi(ExtractPath(oldPath)));
    if (folder.empty())
        return;
    // Declared outside the steps because step 4 reports the name that step 3 worked out.
    std::wstring stored;
    proc.Step(3, [&] {
        stored = com::WideFromAnsi(StoredNameForMove(com::AnsiFromWide(folder),
                                                     com::AnsiFromWide(TextOf(GetMember(tree, L"FileName"))), oldPath));
        PutMember(selected.file.Get(), L"FileName", com::Variant(stored));
    });
    proc.Step(4, [&] {
        // A move is told as a removal followed by an addition. The path here is the copy taken
        // before step 3, so it still names the old place although the entry already holds the new
        // one.
        DispatchAddInEvent(kFileRemoved, com::Variant(path));
        DispatchAddInEvent(kFileAdded, com::Variant(stored),
                           com::Variant(static_cast<short>(LongOf(GetMember(selected.file.Get(), L"FileType")))));
    });
}

// Step 2 looks for the handler in up to two files and sets found when nothing is left to say; step
// 3 is the fallback when the class is known but its handler is not.
void frmProjectEx::ViewEvent(const std::wstring& ClassName, const std::wstring& EventName)
{
    errors::Procedure proc(kModule, L"ViewEvent", ClassName + L", " + EventName);
    const std::wstring name = com::WideFromAnsi(EventFunctionName(com::AnsiFromWide(EventName)));
    com::ComPtr<IDispatch> files;
    proc.Step(1, [&] { files = ObjectRef(GetMember(tView.Dispatch(), L"files")); });
    if (!files)
        return;
    // Also set when the class has no file at all, because the user has then been told already and
    // step 3 must stay silent.
    bool found = false;
    proc.Step(2, [&] {
        com::ComPtr<IDispatch> file = ClassFileOf(files.Get(), ClassName, kFileKindImplementation);
        bool second = false;
        // Runs at most twice. A source that does not help is dropped by emptying file, the next
        // round takes the header and sets second, and with that set each path returns. A class
        // without a source goes to the header in the first round.
        for (;;) {
            if (!file) {
                file = ClassFileOf(files.Get(), ClassName, kFileKindDefinition);
                if (!file) {
                    ClassFileNotFound(ClassName);
                    found = true;
                    return;
                }
                second = true;
            }
            const std::wstring path = TextOf(GetMember(file.Get(), L"FileName"));
            const com::ComPtr<IDispatch> cls = ClassIn(file.Get(), ClassName);
            if (!cls) {
                // The header's class is the last place to look: without it
                // the search would start over with the same file.
                if (second)
                    return;
                file = {};
                continue;
            }
            if (const std::optional<long> line = FunctionLine(cls.Get(), name)) {
                documents::Documents().PresentFile(path, *line);
                found = true;
                return;
            }
            // The header is the last stop, so the search in unsaved text below concerns the source
            // only.
            if (second)
                return;
            // A source with unsaved changes may hold the handler the model
            // has not seen yet.
            if (documents::frmDocument* open = documents::Documents().FindDocument(path)) {
                documents::EditorControl editor = open->Editor();
                // If the open document has no unsaved changes, its text has nothing to add to the
                // model, and the search goes on to the header.
                if (editor.Dirty()) {
                    // Moves to the top first, so the search does not begin wherever the user left
                    // the caret. The line the editor then stands on is the one presented.
                    editor.Put(L"LineNum", com::Variant(1L));
                    editor.Call(L"Find", {com::Variant(EventName), com::Variant(true), com::Variant(true),
                                          com::Variant(true)});
                    documents::Documents().PresentFile(path, editor.LineNum());
                    found = true;
                    return;
                }
            }
            file = {};
        }
    });
    // A step that failed has ended the procedure, so no second message follows.
    if (found || proc.Left())
        return;
    proc.Step(3, [&] {
        // The file is looked up again because the one in step 2 was local to it; the source is
        // again preferred to the header.
        com::ComPtr<IDispatch> file = ClassFileOf(files.Get(), ClassName, kFileKindImplementation);
        if (!file)
            file = ClassFileOf(files.Get(), ClassName, kFileKindDefinition);
        if (!file) {
            ClassFileNotFound(ClassName);
            return;
        }
        forms::MsgBox(L"Can not find exact postion of function " + name + L"\r\n" + kRefreshAdvice, forms::vbCritical);
        documents::Documents().PresentFile(TextOf(GetMember(file.Get(), L"FileName")), 1);
    });
}

void frmProjectEx::UpdateEditMenu()
{
    auto* main = dynamic_cast<frmMain*>(forms::MDIForm::Instance());
    if (!main)
        return;
    // Only switches entries off, whatever is selected in the tree; no entry is enabled here.
    for (forms::Menu* item : {&main->mnuEditCut, &main->mnuEditCopy, &main->mnuEditPaste, &main->mnuEditFind,
                              &main->mnuEditFindNext, &main->mnuEditReplace, &main->mnuEditGoto,
                              &main->mnuEditSelectAll, &main->mnuEditDelete, &main->mnuEditZoom,
                              &main->mnuEditDuplicate})
        EnableMainMenu(*item, false);
}

}
