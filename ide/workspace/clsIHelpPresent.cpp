// Context help for the word at a code window's caret: the help file the
// add-in names for the word, else one of the help files it knows, else the
// IDE's own help.
#include "clsIHelp.h"

#include "AddInEvents.h"
#include "HelpRules.h"
#include "LateBound.h"
#include "frmSelectHelp.h"

#include "Procedure.h"

namespace velkast::workspace {

namespace {

constexpr long kHelpFileOfWordEvent = 164;

// The help file the add-in names for the word; "" when none (also "0", the
// answer when there is no add-in).
std::wstring HelpFileOf(const std::wstring& word)
{
    const std::wstring file = shell::TextOf(shell::DispatchAddInEvent(kHelpFileOfWordEvent, com::Variant(word)));
    return file == L"0" ? std::wstring() : file;
}

}

void clsIHelp::PresentHelp(forms::Form* f)
{
    documents::frmDocument* code = documents::CodeWindowOf(f);
    if (!code)
        return;
    errors::Procedure proc(L"clsIHelp.cls", L"PresentHelp");
    proc.Step(1, [&] {
        UseProjectSources();
        CodeWindowAssist window(*code, *this);
        PresentHelpForWord(window, f);
    });
}

void clsIHelp::PresentHelpForWord(CaretWindow& window, forms::Form* f)
{
    m_ImplClass.reset();
    m_DefClass.reset();
    std::wstring sMember, sClass, sSearch;
    if (!GetCurrentWordInfo(window, sMember, sClass, sSearch)) {
        sClass = ObtainSelectedWord(window);
        sMember.clear();
    }
    if (!sClass.empty() || !sMember.empty()) {
        // Classes of the project have no help file.
        if (m_ImplClass || m_DefClass)
            return;
        std::wstring file;
        if (sClass.empty())
            file = HelpFileOf(sMember);
        if (file.empty())
            file = HelpFileOf(sClass);
        if (!file.empty()) {
            IndexOnWords(file, IndexWords(sClass, sMember));
            return;
        }
    }
    PresentHelpWithoutFile(f);
}

void clsIHelp::PresentHelpWithoutFile(forms::Form* f)
{
    frmSelectHelp dialog;
    const int count = dialog.InitDialog(L"Select HELP file", true);
    switch (HelpForUnknownWord(count, dialog.IncludesVelkastHelp())) {
    case WordHelp::Choose:
        dialog.Show(true);
        if (!dialog.FileName.empty())
            PresentTopic(dialog.FileName, 0);
        break;
    case WordHelp::OnlyAddInHelp:
        PresentTopic(dialog.FileName, 0);
        break;
    case WordHelp::IdeHelp:
        CallHelp(f, L"");
        break;
    }
}

}
