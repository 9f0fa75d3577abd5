// Code assistance and help: the member list, parameter tips and help topics
// of code windows, the help files of the add-ins, and the IDE's own help.
#pragma once

#include "CodeAssistance.h"
#include "CodeWindowAssist.h"
#include "ComPtr.h"
#include "Form.h"

#include <oaidl.h>

#include <functional>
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
    // Over a given index object (null: none).
    explicit clsIHelp(com::ComPtr<IDispatch> textIndex);
    ~clsIHelp();
    clsIHelp(const clsIHelp&) = delete;
    clsIHelp& operator=(const clsIHelp&) = delete;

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

    // --- Quick help and help files ---

    // Help for the word at the caret of code window f: the help file the
    // add-in names for it, else a choice of the known help files, else the
    // IDE's help. Classes of the project have no help.
    void PresentHelp(forms::Form* f);
    // A compiled HTML help or WinHelp file at a topic (0: its contents); a
    // missing file may be located by the user once.
    void PresentTopic(const std::wstring& sHelpFile, long dwTopicID);
    // A help file's keyword index at sWords, or the index itself for "".
    void IndexOnWords(const std::wstring& sHelpFile, const std::wstring& sWords);
    // A help file's full-text search.
    void SearchForWords(const std::wstring& sHelpFile);
    // The IDE help topic of the window's help context number (0 without a
    // window). sContent is accepted and not used.
    void CallHelp(forms::Form* f, const std::wstring& sContent);
    // The IDE's help at the topic that its help map gives nID.
    void CallHelpByID(long nID, const std::wstring& sContent);
    // The reference of the IDE help topic of nID, from the help map beside the
    // program, or "" when there is no map or the help file was not located.
    std::wstring GetHelpFileLocationAndTopic(long nID, const std::wstring& sContent);
    // Whether the quick-help index is ready for queries: the add-in's index
    // file (event 163), loaded once per name; lists and tips ask before each
    // query.
    bool LoadIndexFile() override;

private:
    // --- Member lists and parameter tips ---

    // Answers the resolution from the open project, this object's index and
    // the system's clock; every entry point starts with it.
    void UseProjectSources();
    // Runs a list or tip step on a code window (nothing for another window)
    // under the error convention.
    void OnCodeWindow(forms::Form* f, const wchar_t* procedure,
                      const std::function<void(CodeWindowAssist&)>& action);
    static forms::ListBox& GetListBox(documents::frmDocument& f) { return f.lstQHelp; }
    // QuickHelpIndex over the index object (LoadIndexFile is the help side's).
    std::wstring FindExact(const std::wstring& FindString) override;
    std::wstring FindFirst(const std::wstring& FindString) override;
    void FillLBWithProxy(const std::wstring& FindString, MemberList& list) override;

    // --- Quick help and help files ---

    // PresentHelp over the code window's caret text.
    void PresentHelpForWord(CaretWindow& window, forms::Form* f);
    // The help of a word without a help file: the help-file chooser, or the
    // one help file there is.
    void PresentHelpWithoutFile(forms::Form* f);
    // Opens a compiled help file at its default topic; its search then works
    // on a loaded file.
    void InitHelpFile(const std::wstring& sHelpFile);
    // The HTML Help road of PresentTopic: the topic, else the user may locate
    // a missing file for one more try at its contents.
    void PresentHtmlHelpTopic(std::wstring sHelpFile, long dwTopicID);

    // The quick-help index, Scanrep's TextIndex called by name; null when it
    // could not be created.
    com::ComPtr<IDispatch> m_TextIndex;
    ClassTreeModel projectModel_;
    SteadyClock clock_;
};

// The IDE's one code-assistance and help object, created on first use.
clsIHelp& IHelp();

}
