// The IDE's document manager, code windows and editors, called by name.
#include "IdeDocuments.h"

namespace cbuilder::win {

// Forwards the builder's editor, code window and document manager calls to the IDE's objects by
// member name. The document manager is the entry point: it looks up a file's window or editor and
// wraps the answer, and later calls go to that object directly. Texts are converted between ANSI
// and wide at each call, and a failing member throws. The wrappers keep no text or cursor state,
// so reads reflect the editor as it is at that moment.
std::string DispatchEditor::SelText()
{
    return AnsiOf(GetMember(editor_, L"SelText"));
}

void DispatchEditor::SetSelText(const std::string& text)
{
    PutMember(editor_, L"SelText", AnsiArgument(text));
}

void DispatchEditor::ReplaceTextArea(const std::string& areaStart, const std::string& areaEnd,
                                     const std::string& replacement)
{
    CallMember(editor_, L"ReplaceTextArea",
               {AnsiArgument(areaStart), AnsiArgument(areaEnd), AnsiArgument(replacement)});
}

bool DispatchEditor::Dirty()
{
    return BooleanOf(GetMember(editor_, L"Dirty"));
}

// Only passes the flag on; nothing here lifts the freeze again, so a caller that sets it must also
// clear it, even when its edits throw.
void DispatchEditor::SetFreezeUpdate(bool freeze)
{
    PutMember(editor_, L"FreezeUpdate", Variant(freeze));
}

std::int32_t DispatchEditor::GetLineCount()
{
    return NumberOf(CallMember(editor_, L"GetLineCount"));
}

std::string DispatchEditor::Line(std::int32_t lineNumber)
{
    // Reading a line is a property get with the line number as argument, while SetLine and
    // DeleteLine are methods, hence the different helpers.
    return AnsiOf(GetMember(editor_, L"Line", {Variant(static_cast<long>(lineNumber))}));
}

void DispatchEditor::SetLine(std::int32_t lineNumber, const std::string& text)
{
    CallMember(editor_, L"SetLine", {Variant(static_cast<long>(lineNumber)), AnsiArgument(text)});
}

void DispatchEditor::DeleteLine(std::int32_t lineNumber)
{
    CallMember(editor_, L"DeleteLine", {Variant(static_cast<long>(lineNumber))});
}

std::int32_t DispatchEditor::LineNum()
{
    return NumberOf(GetMember(editor_, L"LineNum"));
}

std::int32_t DispatchEditor::Col()
{
    return NumberOf(GetMember(editor_, L"Col"));
}

void DispatchEditor::SetCol(std::int32_t column)
{
    PutMember(editor_, L"Col", Variant(static_cast<long>(column)));
}

void DispatchEditor::SetLineNum(std::int32_t lineNumber)
{
    PutMember(editor_, L"LineNum", Variant(static_cast<long>(lineNumber)));
}

void DispatchEditor::GotoLine(std::int32_t lineNumber)
{
    CallMember(editor_, L"GotoLine", {Variant(static_cast<long>(lineNumber))});
}

void DispatchEditor::SetSelection(std::int32_t startLine, std::int32_t startColumn, std::int32_t endLine,
                                  std::int32_t endColumn, bool update)
{
    // The order is start line, start column, end line, end column and then the update flag; four
    // of them are plain numbers, so a swap would go unnoticed by the compiler.
    CallMember(editor_, L"SetSelection",
               {Variant(static_cast<long>(startLine)), Variant(static_cast<long>(startColumn)),
                Variant(static_cast<long>(endLine)), Variant(static_cast<long>(endColumn)), Variant(update)});
}

void DispatchEditor::Refresh()
{
    CallMember(editor_, L"Refresh");
}

bool DispatchEditor::Find(const std::string& findString, bool matchWhole, bool matchCase, bool goDown)
{
    return BooleanOf(
        CallMember(editor_, L"Find", {AnsiArgument(findString), Variant(matchWhole), Variant(matchCase), Variant(goDown)}));
}

bool DispatchEditor::Save()
{
    return BooleanOf(CallMember(editor_, L"Save"));
}

// The editor is read from the window_ member, because the parameter has already been moved from.
// This relies on window_ being declared before editor_, since members are initialised in
// declaration order. If reading tBox fails, the constructor throws and no window is made.
DispatchCodeWindow::DispatchCodeWindow(DispatchDriver window)
    : window_(std::move(window)), editor_(ObjectOf(GetMember(window_, L"tBox")))
{
}

bool DispatchCodeWindow::Visible()
{
    return BooleanOf(GetMember(window_, L"Visible"));
}

void DispatchCodeWindow::SaveFile()
{
    CallMember(window_, L"SaveFile");
}

// Null means the IDE answered Nothing for the file. A found window has its editor fetched at once
// by the wrapper's constructor, so an error from tBox surfaces here.
std::unique_ptr<CodeWindow> IdeDocuments::GetOpenFile(const std::string& fileName)
{
    DispatchDriver window = ObjectOf(CallMember(documents_, L"GetOpenFile", {AnsiArgument(fileName)}));
    if (!window.Object())
        return nullptr;
    return std::make_unique<DispatchCodeWindow>(std::move(window));
}

void IdeDocuments::ReleaseForm(const std::string& fileName)
{
    CallMember(documents_, L"ReleaseForm", {AnsiArgument(fileName)});
}

std::unique_ptr<Editor> IdeDocuments::GetFile_Saved(const std::string& fileName)
{
    DispatchDriver answer = ObjectOf(CallMember(documents_, L"GetFile_Saved", {AnsiArgument(fileName)}));
    if (!answer.Object())
        return nullptr;
    // The answer is the editor control itself, or an object of its window
    // whose parent holds the editor as tBox.
    DISPID id = 0;
    // Looks the name up directly instead of through GetMember, because a missing SelText is an
    // expected case here and must not throw. It only tells the two kinds of answer apart.
    if (FAILED(answer.IdOfName(L"SelText", id))) {
        DispatchDriver parent = ObjectOf(GetMember(answer, L"parent"));
        // Replaces the driver with the parent's editor, so the wrapper below is built the same way
        // for both kinds of answer.
        answer = ObjectOf(GetMember(parent, L"tBox"));
    }
    return std::make_unique<DispatchEditor>(std::move(answer));
}

void IdeDocuments::PresentHelpFile(std::int32_t contentNumber, const std::string& content)
{
    CallMember(documents_, L"PresentHelpFile", {Variant(static_cast<long>(contentNumber)), AnsiArgument(content)});
}

void IdeDocuments::SetStatusText(const std::string& text, std::int32_t level)
{
    CallMember(documents_, L"SetStatusText", {AnsiArgument(text), Variant(static_cast<long>(level))});
}

void IdeDocuments::PresentToUser(const std::string& fileName, std::int32_t line)
{
    CallMember(documents_, L"PresentToUser", {AnsiArgument(fileName), Variant(static_cast<long>(line))});
}

void IdeDocuments::PrintOutput(const std::string& text)
{
    CallMember(documents_, L"PrintOutput", {AnsiArgument(text)});
}

void IdeDocuments::ShowOutputWindow()
{
    CallMember(documents_, L"ShowOutputWindow");
}

void IdeDocuments::ClearOutputWindow()
{
    CallMember(documents_, L"ClearOutputWindow");
}

// The handle passes through NumberOf, whose long has 32 bits on Windows, and is then widened with
// its sign. Window handles carry only 32 significant bits there, so none are lost.
std::int64_t IdeDocuments::GetMainWindow()
{
    return NumberOf(CallMember(documents_, L"GetMainWindow"));
}

// Tells no list at all (nullopt) from a list without entries (an empty vector).
std::optional<std::vector<ActiveXControlEntry>> IdeDocuments::GetActiveXList()
{
    DispatchDriver list = ObjectOf(CallMember(documents_, L"GetActiveXList"));
    if (!list.Object())
        return std::nullopt;
    std::vector<ActiveXControlEntry> entries;
    const long count = NumberOf(GetMember(list, L"count"));
    // The IDE's list counts from 1: a count of 2 reads entries 1 and 2, and a count of 0 skips the
    // loop.
    for (long index = 1; index <= count; ++index) {
        const Variant at(static_cast<short>(index));
        // Each entry costs four calls into the IDE. If one of them fails, the exception drops the
        // entries gathered so far, so a caller never gets a partial list.
        entries.push_back({AnsiOf(GetMember(list, L"Name", {at})), AnsiOf(GetMember(list, L"ProgID", {at})),
                           AnsiOf(GetMember(list, L"ClsId", {at})), AnsiOf(GetMember(list, L"ServerPath", {at}))});
    }
    return entries;
}

} // namespace cbuilder::win
