// The member list and the parameter tip of code windows, and the quick-help
// index's answers to them.
#include "clsIHelp.h"

#include "LateBound.h"

#include "Procedure.h"

namespace velkast::workspace {

namespace {

constexpr wchar_t kModule[] = L"clsIHelp.cls";

}

void clsIHelp::UseProjectSources()
{
    sources_ = {&projectModel_, this, &clock_};
}

void clsIHelp::GetFunctionHelp(forms::Form* f, bool fReplace)
{
    documents::frmDocument* code = documents::CodeWindowOf(f);
    if (!code)
        return;
    errors::Procedure proc(kModule, L"GetFunctionHelp");
    proc.Step(1, [&] {
        UseProjectSources();
        CodeWindowAssist window(*code, *this);
        CodeAssistance::GetFunctionHelp(window, fReplace);
    });
}

void clsIHelp::GetParameterHelp(forms::Form* f)
{
    documents::frmDocument* code = documents::CodeWindowOf(f);
    if (!code)
        return;
    errors::Procedure proc(kModule, L"GetParameterHelp");
    proc.Step(1, [&] {
        UseProjectSources();
        CodeWindowAssist window(*code, *this);
        CodeAssistance::GetParameterHelp(window);
    });
}

void clsIHelp::GoLineUp(forms::Form* f)
{
    if (documents::frmDocument* code = documents::CodeWindowOf(f)) {
        CodeWindowAssist window(*code, *this);
        CodeAssistance::GoLineUp(window);
    }
}

void clsIHelp::GoLineDown(forms::Form* f)
{
    if (documents::frmDocument* code = documents::CodeWindowOf(f)) {
        CodeWindowAssist window(*code, *this);
        CodeAssistance::GoLineDown(window);
    }
}

std::wstring clsIHelp::FindExact(const std::wstring& FindString)
{
    if (!m_TextIndex)
        return {};
    return shell::TextOf(shell::CallMember(m_TextIndex.Get(), L"FindExact", {com::Variant(FindString)}));
}

std::wstring clsIHelp::FindFirst(const std::wstring& FindString)
{
    if (!m_TextIndex)
        return {};
    return shell::TextOf(shell::CallMember(m_TextIndex.Get(), L"FindFirst", {com::Variant(FindString)}));
}

void clsIHelp::FillLBWithProxy(const std::wstring& FindString, MemberList& list)
{
    auto* box = dynamic_cast<ListBoxMemberList*>(&list);
    if (!m_TextIndex || !box)
        return;
    const auto window = static_cast<long>(reinterpret_cast<LONG_PTR>(box->hWnd()));
    shell::CallMember(m_TextIndex.Get(), L"FillLBWithProxy", {com::Variant(FindString), com::Variant(window)});
}

}
