// The class-insertion service.
#include "clsClasses.h"

#include "frmInsertClass.h"

#include "ImportedServerTag.h"

#include "Bstr.h"

namespace cbuilder::comexport {

namespace {

// Shows the class insertion dialog and lists the imported COM servers as a variant. For the list,
// the project's files are reduced to type and user data, ImportedServersOf picks the servers from
// them, and each one fills a column of a safe array. The file collection counts from 1, and empty
// items are skipped.
std::vector<TaggedProjectFile> TaggedFilesOf(ProjectFiles& files)
{
    std::vector<TaggedProjectFile> tagged;
    const std::int32_t count = files.Count();
    for (std::int32_t index = 1; index <= count; ++index)
        if (std::shared_ptr<ProjectFile> file = files.Item(index))
            tagged.push_back({file->FileType(), file->UserData()});
    return tagged;
}

void PutText(SAFEARRAY* array, LONG first, LONG second, const std::string& text)
{
    LONG indices[2] = {first, second};
    velkast::com::Bstr value(velkast::com::WideFromAnsi(text));
    // SafeArrayPutElement stores its own copy of the string, so value may free its own on return.
    SafeArrayPutElement(array, indices, value.Get());
}

} // namespace

void clsClasses::InsertNewClass()
{
    frmInsertClass dialog(library_);
    dialog.InitDialog(builder_);
    dialog.Show(true);
    try {
        dialog.Unload();
    } catch (...) {
        // An error while unloading changes nothing the user did.
    }
}

velkast::com::Variant clsClasses::GetListOfDefinedServers()
{
    velkast::com::Variant result;
    // Without an open project tree the list is empty, which is answered as Null below.
    const std::vector<ImportedServer> servers =
        library_.projectTree ? ImportedServersOf(TaggedFilesOf(library_.projectTree->files()))
                             : std::vector<ImportedServer>{};
    if (servers.empty()) {
        V_VT(result.Receive()) = VT_NULL;
        return result;
    }
    // Each bound is a count followed by a lower bound, so three servers give indexes 1 to 2 by 1
    // to 3.
    SAFEARRAYBOUND bounds[2] = {{2, 1}, {static_cast<ULONG>(servers.size()), 1}};
    SAFEARRAY* array = SafeArrayCreate(VT_BSTR, 2, bounds);
    for (std::size_t index = 0; index < servers.size(); ++index) {
        const LONG column = static_cast<LONG>(index + 1);
        PutText(array, 1, column, servers[index].ServerFile);
        PutText(array, 2, column, servers[index].LibraryName);
    }
    VARIANT* answer = result.Receive();
    V_VT(answer) = VT_ARRAY | VT_BSTR;
    // The variant now owns the array, so it is not destroyed here.
    V_ARRAY(answer) = array;
    return result;
}

} // namespace cbuilder::comexport
