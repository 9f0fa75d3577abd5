// The help side of code assistance.
#include "clsIHelp.h"

#include "ShellHandOff.h"

#include "Hourglass.h"

namespace velkast::shell {

// Passes help requests for topics and word indexes to the shell hand-offs, with an hourglass
// object alive during each call. Requests by content end in CallHelpByID, which opens nothing. All
// callers of IHelp share one static object.
void clsIHelp::CallHelp(forms::Form* f, const std::wstring& sContent)
{
    (void)f;
    CallHelpByID(0, sContent);
}

void clsIHelp::CallHelpByID(long nID, const std::wstring& sContent)
{
    (void)nID;
    (void)sContent;
    const forms::Hourglass busy;
}

void clsIHelp::PresentTopic(const std::wstring& sHelpFile, long dwTopicID)
{
    const forms::Hourglass busy;
    ShellHandOffs().HelpTopic(sHelpFile, dwTopicID);
}

void clsIHelp::IndexOnWords(const std::wstring& sHelpFile, const std::wstring& sWords)
{
    const forms::Hourglass busy;
    ShellHandOffs().HelpIndex(sHelpFile, sWords);
}

clsIHelp& IHelp()
{
    static clsIHelp help;
    return help;
}

}
