// Typed late-bound calls on an editor control.
#include "EditorControl.h"

#include "LateBound.h"

namespace velkast::documents {

using shell::FlagOf;
using shell::LongOf;
using shell::TextOf;

// The editor is held as a plain pointer without a reference of its own, so it must outlive this
// object. The typed members below mostly go through Call, Get and Put and convert the variant that
// comes back.
com::Variant EditorControl::Call(const wchar_t* name, std::initializer_list<com::Variant> arguments) const
{
    return shell::CallMember(editor_, name, arguments);
}

com::Variant EditorControl::Get(const wchar_t* name) const
{
    return shell::GetMember(editor_, name);
}

void EditorControl::Put(const wchar_t* name, const com::Variant& value)
{
    shell::PutMember(editor_, name, value);
}

bool EditorControl::Dirty() const { return FlagOf(Get(L"Dirty")); }
bool EditorControl::FreezeUpdate() const { return FlagOf(Get(L"FreezeUpdate")); }
// Nothing here undoes a freeze: a caller that sets it must clear it again, also when a call in
// between raises an error.
void EditorControl::SetFreezeUpdate(bool frozen) { Put(L"FreezeUpdate", com::Variant(frozen)); }
long EditorControl::LineNum() const { return LongOf(Get(L"LineNum")); }
long EditorControl::LineCount() const { return LongOf(Get(L"LineCount")); }
// Goes to GetMember directly because Get has no room for the line number that indexes the
// property.
std::wstring EditorControl::Line(long number) const { return TextOf(shell::GetMember(editor_, L"Line", {number})); }
void EditorControl::SetCol(long column) { Put(L"Col", com::Variant(column)); }
std::wstring EditorControl::SelText() const { return TextOf(Get(L"SelText")); }
void EditorControl::SetSelText(const std::wstring& text) { Put(L"SelText", com::Variant(text)); }
std::wstring EditorControl::SingleLineComment() const { return TextOf(Get(L"SingleLineComment")); }
bool EditorControl::IsSelectionEmpty() const { return FlagOf(Call(L"IsSelectionEmpty")); }

SelectionRange EditorControl::GetSelectionRange() const
{
    SelectionRange range;
    // The editor writes through these references into the local range, so their order must match
    // its parameters: start line, start offset, end line, end offset. A field it does not write
    // stays 0.
    Call(L"GetSelectionRange",
         {com::Variant::ReferenceTo(range.startLine), com::Variant::ReferenceTo(range.startOffset),
          com::Variant::ReferenceTo(range.endLine), com::Variant::ReferenceTo(range.endOffset)});
    return range;
}

void EditorControl::SetSelection(long startLine, long startChar, long endLine, long endChar, bool update)
{
    Call(L"SetSelection", {startLine, startChar, endLine, endChar, com::Variant(update)});
}

bool EditorControl::MouseHitTest(long x, long y, long& row, long& column) const
{
    // The references lead straight to the caller's variables, which hold a usable place only when
    // the answer is true.
    return FlagOf(Call(L"MouseHitTest", {x, y, com::Variant::ReferenceTo(row), com::Variant::ReferenceTo(column)}));
}

bool EditorControl::Init(short language) { return FlagOf(Call(L"Init", {com::Variant(language)})); }
// Load, like Init, Save and SaveAs, can fail in two ways: the editor answers false, or the call
// itself raises an error. A caller has to be ready for both.
bool EditorControl::Load(const std::wstring& FileName) { return FlagOf(Call(L"Load", {com::Variant(FileName)})); }
bool EditorControl::Save() { return FlagOf(Call(L"Save")); }
bool EditorControl::SaveAs(const std::wstring& FileName) { return FlagOf(Call(L"SaveAs", {com::Variant(FileName)})); }
void EditorControl::GotoLine(long line) { Call(L"GotoLine", {line}); }
void EditorControl::Refresh() { Call(L"Refresh"); }
void EditorControl::RefreshComplete() { Call(L"RefreshComplete"); }

}
