// The member list and the parameter tip of code windows, and the quick-help
// index's answers to them.
#include "clsIHelp.h"

#include "LateBound.h"

#include "Procedure.h"

namespace velkast::workspace {

namespace {

// Links code windows to the inherited assistance logic and that logic to the text index. The
// public entry points pass a lambda to OnCodeWindow, which wraps the window and runs the step; the
// logic then queries the index through the QuickHelpIndex overrides below. Without an index object
// these return empty text or add nothing.
constexpr wchar_t kModule[] = L"clsIHelp.cls";

}

void clsIHelp::UseProjectSources()
{
    // Points into this object itself, which cannot be copied, so the pointers stay valid while it
    // lives.
    sources_ = {&projectModel_, this, &clock_};
}

void clsIHelp::GetFunctionHelp(forms::Form* f, bool fReplace)
{
    // The base call is qualified because this overload hides the inherited name.
    OnCodeWindow(f, L"GetFunctionHelp", [&](CodeWindowAssist& window) { CodeAssistance::GetFunctionHelp(window, fReplace); });
}

void clsIHelp::GetParameterHelp(forms::Form* f)
{
    OnCodeWindow(f, L"GetParameterHelp", [&](CodeWindowAssist& window) { CodeAssistance::GetParameterHelp(window); });
}

void clsIHelp::GoLineUp(forms::Form* f)
{
    OnCodeWindow(f, L"GoLineUp", [&](CodeWindowAssist& window) { CodeAssistance::GoLineUp(window); });
}

void clsIHelp::GoLineDown(forms::Form* f)
{
    OnCodeWindow(f, L"GoLineDown", [&](CodeWindowAssist& window) { CodeAssistance::GoLineDown(window); });
}

void clsIHelp::OnCodeWindow(forms::Form* f, const wchar_t* procedure,
                            const std::function<void(CodeWindowAssist&)>& action)
{
    documents::frmDocument* code = documents::CodeWindowOf(f);
    if (!code)
        return;
    errors::Procedure proc(kModule, procedure);
    proc.Step(1, [&] {
        UseProjectSources();
        CodeWindowAssist window(*code, *this);
        action(window);
    });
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
    // The index fills the list through a window handle, so a list that is not a real list box is
    // left unchanged.
    auto* box = dynamic_cast<ListBoxMemberList*>(&list);
    if (!m_TextIndex || !box)
        return;
    // Window handles carry only 32 significant bits, so narrowing to long loses nothing.
    const auto window = static_cast<long>(reinterpret_cast<LONG_PTR>(box->hWnd()));
    shell::CallMember(m_TextIndex.Get(), L"FillLBWithProxy", {com::Variant(FindString), com::Variant(window)});
}

}
