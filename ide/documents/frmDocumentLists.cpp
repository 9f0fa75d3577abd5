// The class and member lists at the top of the code window: filled from the
// project model, following the caret, and moving it when an entry is chosen.
#include "frmDocument.h"

#include "ProjectModel.h"

#include "LateBound.h"
#include "PathHelpers.h"

#include "Bstr.h"
#include "Procedure.h"

namespace velkast::documents {

namespace {

// The lists read the project model through late-bound names: projectFile_ holds the classes, and
// each class holds its members with name and line. ReloadCombosAtTop finds projectFile_ and fills
// the class list, cmbClass_Click fills the member list from the chosen class, and cmbMember_Click
// sends the caret to the chosen member. WhereTheCursorIs goes the opposite way, from caret to list
// entry. While code changes the selections, combosLive_ is false, so that cmbMember_Click does not
// move the caret.
constexpr wchar_t kModule[] = L"frmDocument.frm";
// Tag value of a member list just filled from the model; tBox_Dirty overwrites it with "*".
constexpr wchar_t kFilledFromModel[] = L"+";

using shell::CallMember;
using shell::GetMember;
using shell::LongOf;
using shell::ObjectOf;
using shell::ObjectRef;
using shell::TextOf;

// Clears a list's selection without running its Click.
void ClearSelection(forms::ComboBox& list)
{
    // Windows sends no CBN_SELCHANGE for a selection set by message, and index -1 means no entry.
    SendMessageW(list.hWnd(), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

}

void frmDocument::ReloadCombosAtTop(const std::wstring& NewFileName)
{
    errors::Procedure proc(kModule, L"ReloadCombosAtTop", NewFileName, errors::OnError::Skip);
    // Selecting the first class below also selects its first member, which would otherwise pull
    // the caret to that member.
    combosLive_ = false;
    proc.Step(1, [&] {
        cmbClass.Clear();
        cmbMember.Clear();
        // Dropped before the lookup, so a file the model does not know leaves null, which the
        // other methods test for.
        projectFile_.Reset();
    });
    proc.Step(2, [&] {
        projectFile_ = ObjectRef(CallMember(ObjectOf(ProjectFiles()), L"FindFile", {com::Variant(NewFileName)}));
    });
    proc.Step(3, [&] {
        if (!projectFile_)
            return;
        const long count = LongOf(GetMember(projectFile_.Get(), L"Count"));
        // The model counts its items from 1, the list boxes from 0.
        for (long i = 1; i <= count; ++i)
            cmbClass.AddItem(TextOf(GetMember(ObjectOf(GetMember(projectFile_.Get(), L"item", {i})), L"Name")));
        if (cmbClass.ListCount() > 0)
            cmbClass.SetListIndex(0);
    });
    combosLive_ = true;
}

void frmDocument::cmbClass_Click()
{
    errors::Procedure proc(kModule, L"cmbClass_Click");
    proc.Step(1, [&] {
        cmbMember.Clear();
        // No class chosen yet (a list filled but nothing selected): no members.
        if (!projectFile_ || cmbClass.Text().empty())
            return;
        const auto cls = ObjectRef(GetMember(projectFile_.Get(), L"item", {com::Variant(cmbClass.Text())}));
        const long count = LongOf(GetMember(cls.Get(), L"CountFunc"));
        for (long i = 1; i <= count; ++i) {
            const auto member = ObjectRef(GetMember(cls.Get(), L"func", {i}));
            const long index = cmbMember.AddItem(TextOf(GetMember(member.Get(), L"Name")));
            // The line travels as item data at the index AddItem returned, so it stays with its
            // name wherever the list put the entry.
            cmbMember.SetItemData(index, LongOf(GetMember(member.Get(), L"Line")));
        }
        // When the user picks a class, combosLive_ is still true and this selection takes the
        // caret to the class's first member. Callers that must not move it clear the flag first.
        if (cmbMember.ListCount() > 0)
            cmbMember.SetListIndex(0);
        cmbMember.Tag = kFilledFromModel;
    });
}

void frmDocument::cmbMember_Click()
{
    const long index = cmbMember.ListIndex();
    if (!combosLive_ || index < 0)
        return;
    errors::Procedure proc(kModule, L"cmbMember_Click");
    proc.Step(1, [&] {
        if (Editor().Dirty() && projectFile_) {
            combosLive_ = false;
            CallMember(projectFile_.Get(), L"UpdateEmbeededFile", {com::Variant(tBox.Dispatch())});
            cmbClass_Click();
            cmbMember.SetListIndex(index);
            combosLive_ = true;
        }
    });
    proc.Step(2, [&] {
        tBox_SetFocus();
        GotoLine(static_cast<long>(cmbMember.ItemData(cmbMember.ListIndex())));
    });
}

std::vector<ClassMembers> frmDocument::ClassesOfFile(std::vector<std::vector<std::wstring>>& memberNames) const
{
    // Both results run in parallel: memberNames[c][i] is the name of the member at
    // classes[c].memberLines[i]. The caller must have checked projectFile_.
    std::vector<ClassMembers> classes;
    for (long c = 0; c < cmbClass.ListCount(); ++c) {
        ClassMembers members{com::AnsiFromWide(cmbClass.List(c)), {}};
        std::vector<std::wstring> names;
        const auto cls = ObjectRef(GetMember(projectFile_.Get(), L"item", {com::Variant(cmbClass.List(c))}));
        const long count = LongOf(GetMember(cls.Get(), L"CountFunc"));
        for (long i = 1; i <= count; ++i) {
            const auto member = ObjectRef(GetMember(cls.Get(), L"func", {i}));
            names.push_back(TextOf(GetMember(member.Get(), L"Name")));
            members.memberLines.push_back(LongOf(GetMember(member.Get(), L"Line")));
        }
        classes.push_back(std::move(members));
        memberNames.push_back(std::move(names));
    }
    return classes;
}

void frmDocument::SelectMember(const std::wstring& name, long line)
{
    for (long i = 0; i < cmbMember.ListCount(); ++i) {
        // Overloaded members share a name, so the line must match as well. Without a match the
        // selection stays as it was.
        if (cmbMember.List(i) == name && cmbMember.ItemData(i) == line) {
            cmbMember.SetListIndex(i);
            return;
        }
    }
}

void frmDocument::WhereTheCursorIs()
{
    if (!projectFile_)
        return;
    errors::Procedure proc(kModule, L"WhereTheCursorIs", {}, errors::OnError::Skip);
    bool singleLine = true;
    proc.Step(1, [&] {
        const SelectionRange range = Editor().GetSelectionRange();
        singleLine = range.startLine == range.endLine;
        cmbClass.SetEnabled(singleLine);
        cmbMember.SetEnabled(singleLine);
    });
    // A selection over several lines has no single place, so the lists are left disabled with
    // their old entries.
    if (!singleLine)
        return;
    combosLive_ = false;
    proc.Step(2, [&] {
        if (staleCounter_.ShouldReread(Editor().Dirty(), cmbMember.Tag == kFilledFromModel)) {
            CallMember(projectFile_.Get(), L"UpdateEmbeededFile", {com::Variant(tBox.Dispatch())});
            cmbClass_Click();
        }
    });
    proc.Step(3, [&] {
        std::vector<std::vector<std::wstring>> names;
        const std::vector<ClassMembers> classes = ClassesOfFile(names);
        const long selected = cmbClass.ListIndex();
        const MemberSearchResult found = FindMemberAtCaret(
            classes, selected >= 0 ? std::optional<std::size_t>(selected) : std::nullopt, Editor().LineNum());
        // Selecting another class refills the member list, so this has to come before SelectMember
        // searches that list.
        if (found.classIndex && static_cast<long>(*found.classIndex) != selected)
            cmbClass.SetListIndex(static_cast<long>(*found.classIndex));
        if (!found.settled)
            return;
        if (found.memberIndex) {
            SelectMember(names[*found.classIndex][*found.memberIndex],
                         classes[*found.classIndex].memberLines[*found.memberIndex]);
        } else {
            // The search is settled but the caret is in no member, so both lists show nothing.
            ClearSelection(cmbClass);
            ClearSelection(cmbMember);
        }
    });
    combosLive_ = true;
}

void frmDocument::UpdateTheFile(const std::wstring& FileName)
{
    errors::Procedure proc(kModule, L"UpdateTheFile", FileName);
    proc.Step(1, [&] {
        const auto files = ObjectRef(ProjectFiles());
        // The entry is looked up by the name taken from the path, then by the full path. If
        // neither finds it, all files are updated instead of one.
        const std::wstring name = com::WideFromAnsi(shell::ExtractFilename(com::AnsiFromWide(FileName), false));
        com::Variant entry = GetMember(files.Get(), L"item", {com::Variant(name)});
        if (!ObjectOf(entry))
            entry = GetMember(files.Get(), L"item", {com::Variant(FileName)});
        if (IDispatch* file = ObjectOf(entry))
            CallMember(file, L"UpdateFile");
        else
            CallMember(files.Get(), L"UpdateAllFiles");
        CallMember(ProjectTree(), L"Save");
    });
}

void frmDocument::UpdateClassView()
{
    if (!projectFile_)
        return;
    errors::Procedure proc(kModule, L"UpdateClassView");
    proc.Step(1, [&] {
        CallMember(projectFile_.Get(), L"UpdateEmbeededFile", {com::Variant(tBox.Dispatch())});
        // The refill selects the first member, which must not move the caret.
        combosLive_ = false;
        cmbClass_Click();
        combosLive_ = true;
    });
}

}
