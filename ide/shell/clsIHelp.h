// Code assistance and help for code windows: the member list, parameter
// tips and help topics. So far the assistance members do nothing (the code
// windows already call them where the assistance will act), and the IDE's
// own help has no map of topics yet, so no topic is found to show.
#pragma once

#include "Form.h"
#include "Hourglass.h"

#include <string>

namespace velkast::shell {

class clsIHelp {
public:
    // Shows or updates the member list for the word before the caret; with
    // fReplace it inserts the selected member.
    void GetFunctionHelp(forms::Form* f, bool fReplace) { (void)f; (void)fReplace; }
    // Shows the parameter tip after "(".
    void GetParameterHelp(forms::Form* f) { (void)f; }
    // Moves the member list's selection one row.
    void GoLineUp(forms::Form* f) { (void)f; }
    void GoLineDown(forms::Form* f) { (void)f; }
    // Help for the word at the caret.
    void PresentHelp(forms::Form* f) { (void)f; }
    // The IDE help topic of the window's help context number (0 without a
    // window; the IDE's windows carry none yet).
    void CallHelp(forms::Form* f, const std::wstring& sContent)
    {
        (void)f;
        CallHelpByID(0, sContent);
    }
    // Looks the topic of the id and content up in the IDE's help, under the
    // hourglass, and presents it when one is found.
    void CallHelpByID(long nContent, const std::wstring& sContent)
    {
        (void)nContent;
        (void)sContent;
        const forms::Hourglass busy;
    }
    // A compiled HTML help or WinHelp file at a topic.
    void PresentTopic(const std::wstring& sHelpFile, long dwTopicID) { (void)sHelpFile; (void)dwTopicID; }
    // A help file's index at a word, and its full-text search.
    void IndexOnWords(const std::wstring& sHelpFile, const std::wstring& sWord) { (void)sHelpFile; (void)sWord; }
    void SearchForWords(const std::wstring& sHelpFile) { (void)sHelpFile; }
};

// The IDE's one code-assistance object.
inline clsIHelp& IHelp()
{
    static clsIHelp help;
    return help;
}

}
