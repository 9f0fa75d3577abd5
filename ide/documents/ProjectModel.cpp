// Reaching the project model through the workspace window.
#include "ProjectModel.h"

#include "LateBound.h"
#include "frmProjectEx.h"

namespace velkast::documents {

IDispatch* ProjectTree()
{
    shell::frmProjectEx* workspace = shell::frmProjectEx::Instance();
    return workspace ? workspace->tView.Dispatch() : nullptr;
}

com::Variant ProjectFiles()
{
    return shell::GetMember(ProjectTree(), L"files");
}

long ProjectLanguage()
{
    return shell::LongOf(shell::GetMember(ProjectTree(), L"Language"));
}

std::wstring ProjectFileName()
{
    IDispatch* tree = ProjectTree();
    return tree ? shell::TextOf(shell::GetMember(tree, L"FileName")) : std::wstring();
}

}
