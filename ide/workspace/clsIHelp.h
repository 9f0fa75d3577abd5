// Code assistance and help: the member list, parameter tips and help topics
// of code windows, the help files of the add-ins, and the IDE's own help. So
// far the assistance members do nothing (the code windows already call them
// where the assistance will act), and the IDE's own help has no map of
// topics yet, so no topic of it is found to show. Help files are handed to
// the system's help viewer through the shell's hand-off.
#pragma once

#include "Form.h"
#include "IHelpResolution.h"

#include <string>

namespace velkast::workspace {

// The resolution of the caret text (GetCurrentWordInfo, ObtainSelectedWord,
// ManageClass, ...) comes from IHelpResolution, over the open project, the
// quick-help index and the code window given.
class clsIHelp : public IHelpResolution {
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
};

// The IDE's one code-assistance and help object.
clsIHelp& IHelp();

}
