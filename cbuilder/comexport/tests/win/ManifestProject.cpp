// A fixture project made in a CodeScan control.
#include "ManifestProject.h"

#include "CodeScanProject.h"
#include "ProjectManifest.h"

namespace cbuilder::comexport::testing {

// Has the control create the project file first, then opens a CodeScanProject on the same control,
// applies the manifest to it and saves last, so that the file holds the manifest's entries.
void MakeManifestProject(IDispatch* treeView, const std::string& projectFile, const std::string& folder,
                         const std::string& manifest)
{
    win::DispatchDriver tree(treeView);
    win::CallMember(tree, L"NewProject", {win::AnsiArgument(projectFile), win::Variant(0L), win::Variant(0L)});
    win::CodeScanProject project(treeView);
    ApplyProjectManifest(project, folder, manifest);
    project.Save();
}

} // namespace cbuilder::comexport::testing
