// Code assistance and help: the member list, parameter tips and help topics
// of code windows, the help files of the add-ins, and the IDE's own help. So
// far the list and tip members do nothing (the code windows already call
// them where the assistance will act).
#pragma once

#include "ComPtr.h"
#include "Form.h"
#include "IHelpResolution.h"

#include <oaidl.h>

#include <string>

namespace velkast::workspace {

// The resolution of the caret text (GetCurrentWordInfo, ObtainSelectedWord,
// ManageClass, ...) comes from IHelpResolution, over the open project, the
// quick-help index and the code window given.
class clsIHelp : public IHelpResolution {
public:
    // Creates the quick-help index object; without Scanrep the user is told
    // once, and there are no lists or tips.
    clsIHelp();
    // Over a given index object (null: none).
    explicit clsIHelp(com::ComPtr<IDispatch> textIndex);
    ~clsIHelp();
    clsIHelp(const clsIHelp&) = delete;
    clsIHelp& operator=(const clsIHelp&) = delete;

    // Shows or updates the member list for the word before the caret; with
    // fReplace it inserts the selected member.
    void GetFunctionHelp(forms::Form* f, bool fReplace) { (void)f; (void)fReplace; }
    // Shows the parameter tip after "(".
    void GetParameterHelp(forms::Form* f) { (void)f; }
    // Moves the member list's selection one row.
    void GoLineUp(forms::Form* f) { (void)f; }
    void GoLineDown(forms::Form* f) { (void)f; }

    // --- Quick help and help files ---

    // Help for the word at the caret of code window f: the help file the
    // add-in names for it, else a choice of the known help files, else the
    // IDE's help. Classes of the project have no help.
    void PresentHelp(forms::Form* f) { (void)f; }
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
    bool LoadIndexFile();

private:
    // Opens a compiled help file at its default topic; its search then works
    // on a loaded file.
    void InitHelpFile(const std::wstring& sHelpFile);
    // The HTML Help road of PresentTopic: the topic, else the user may locate
    // a missing file for one more try at its contents.
    void PresentHtmlHelpTopic(std::wstring sHelpFile, long dwTopicID);

    // The quick-help index, Scanrep's TextIndex called by name; null when it
    // could not be created.
    com::ComPtr<IDispatch> m_TextIndex;
};

// The IDE's one code-assistance and help object, created on first use.
clsIHelp& IHelp();

}
