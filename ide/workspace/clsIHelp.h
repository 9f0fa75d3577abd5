// Code assistance and help: the member list, parameter tips and help topics
// of code windows, the help files of the add-ins, and the IDE's own help. The
// IDE's own help has no map of topics yet, so no topic of it is found to
// show. Help files are handed to the system's help viewer through the
// shell's hand-off.
#pragma once

#include "CodeAssistance.h"
#include "CodeWindowAssist.h"
#include "ComPtr.h"
#include "Form.h"

#include <string>

namespace velkast::workspace {

// The resolution of the caret text (GetCurrentWordInfo, ObtainSelectedWord,
// ManageClass, ...) and the list and tip logic come from CodeAssistance, over
// the open project's class tree, the quick-help index and a code window
// (CodeWindowAssist); clsIHelp answers the index queries itself.
class clsIHelp : public CodeAssistance, private QuickHelpIndex {
public:
    // Creates the quick-help index object; without Scanrep the user is told
    // once, and there are no lists or tips.
    clsIHelp();

    // Whether the quick-help index is ready for queries: the add-in's index
    // file (event 163), loaded once per name.
    bool LoadIndexFile() override;

    // --- Member lists and parameter tips (f: a code window; any other
    // window is ignored) ---

    // Rebuilds the member list for the word before the caret; with fReplace
    // it inserts the selected member's name.
    void GetFunctionHelp(forms::Form* f, bool fReplace);
    void ReplaceFunctionWithHelp(forms::Form* f) { GetFunctionHelp(f, true); }
    // Opens, updates or hides the parameter tip for the caret.
    void GetParameterHelp(forms::Form* f);
    // Moves the member list's selection one row.
    void GoLineUp(forms::Form* f);
    void GoLineDown(forms::Form* f);
    // Help for the word at the caret.
    void PresentHelp(forms::Form* f) { (void)f; }
    // The IDE help topic of the window's help context number (0 without a
    // window).
    void CallHelp(forms::Form* f, const std::wstring& sContent);
    // Looks the topic of the id and content up in the IDE's help, under the
    // hourglass, and presents it when one is found.
    void CallHelpByID(long nID, const std::wstring& sContent);
    // A compiled HTML help or WinHelp file at a topic (0: its contents).
    void PresentTopic(const std::wstring& sHelpFile, long dwTopicID);
    // A help file's keyword index at sWords, or the index itself for "".
    void IndexOnWords(const std::wstring& sHelpFile, const std::wstring& sWords);
    // A help file's full-text search; it comes with the code assistance,
    // until then nothing is shown.
    void SearchForWords(const std::wstring& sHelpFile) { (void)sHelpFile; }

private:
    // --- Member lists and parameter tips ---

    // Answers the resolution from the open project, this object's index and
    // the system's clock; every entry point starts with it.
    void UseProjectSources();
    static forms::ListBox& GetListBox(documents::frmDocument& f) { return f.lstQHelp; }
    // QuickHelpIndex over the index object (LoadIndexFile is the help side's).
    std::wstring FindExact(const std::wstring& FindString) override;
    std::wstring FindFirst(const std::wstring& FindString) override;
    void FillLBWithProxy(const std::wstring& FindString, MemberList& list) override;

    // The quick-help index, Scanrep's TextIndex called by name; null when it
    // could not be created.
    com::ComPtr<IDispatch> m_TextIndex;
    ClassTreeModel projectModel_;
    SteadyClock clock_;
};

// The IDE's one code-assistance and help object.
clsIHelp& IHelp();

}
