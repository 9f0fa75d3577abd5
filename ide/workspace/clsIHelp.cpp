// The help side of code assistance.
#include "clsIHelp.h"

#include "ShellHandOff.h"

#include "Hourglass.h"

namespace velkast::workspace {

void clsIHelp::CallHelp(forms::Form* f, const std::wstring& sContent)
{
    CallHelpByID(f ? f->HelpContextID : 0, sContent);
}

void clsIHelp::CallHelpByID(long nID, const std::wstring& sContent)
{
    const forms::Hourglass busy;
    shell::ShellHandOffs().ShowHelp(nID, sContent);
}

void clsIHelp::PresentTopic(const std::wstring& sHelpFile, long dwTopicID)
{
    const forms::Hourglass busy;
    shell::ShellHandOffs().HelpTopic(sHelpFile, dwTopicID);
}

void clsIHelp::IndexOnWords(const std::wstring& sHelpFile, const std::wstring& sWords)
{
    const forms::Hourglass busy;
    shell::ShellHandOffs().HelpIndex(sHelpFile, sWords);
}

clsIHelp& IHelp()
{
    static clsIHelp help;
    return help;
}

}
