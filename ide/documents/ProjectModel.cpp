// Reaching the project model through the workspace window.
#include "ProjectModel.h"

#include "LateBound.h"
#include "frmProjectEx.h"

namespace velkast::documents {

// Each lookup starts from ProjectTree, which asks for the workspace window anew on every call and
// yields null while there is none.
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

com::ComPtr<IDispatch> FindProjectClass(const std::wstring& ClassName, long RetFileType)
{
    // The tree is tested first because ProjectFiles raises without one; here a missing tree gives
    // null, like a class that was not found.
    if (!ProjectTree())
        return {};
    const com::Variant files = ProjectFiles();
    return shell::ObjectRef(
        shell::CallMember(shell::ObjectOf(files), L"FindClass", {com::Variant(ClassName), RetFileType}));
}

}
