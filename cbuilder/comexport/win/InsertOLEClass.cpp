// The builder's "Insert OLE Exported class".
#include "InsertOLEClass.h"

#include "frmInsertAX.h"

#include "LibraryState.h"
#include "UtilsProjectFiles.h"

#include "DialogHandler.h"

#include "LegalCppName.h"

namespace cbuilder {

// Asks for a class name in a modal dialog, then has CreateClassFromRes write the two files from
// the templates. The dialog's texts are copied before it is unloaded, and nothing is created
// unless the user confirmed and all three texts are filled. Each failure to create is shown as a
// message and answered with an empty string.
std::string InsertOLEClass(LibraryState& library, const std::string& szName)
{
    comexport::frmInsertAX dialog(library);
    // A proposed name Foo gives Foo.cpp and Foo.h; an empty name leaves the file names empty too,
    // not a bare extension.
    dialog.InitDialog(szName, szName.empty() ? "" : szName + ".cpp", szName.empty() ? "" : szName + ".h",
                      "Insert OLE Exported class");
    dialog.SetHelpText("You are about to insert a class that will interface the program with ActiveX (OLE, COM) "
                       "client.");
    // The name goes into the templates' C++ as it stands.
    dialog.CanCreate = [&] {
        if (velkast::codegen::IsLegalCppName(win::Ansi(dialog.txtClassName.Text())))
            return true;
        library.ShowMessage("Enter valid C++ name for the class!", MessageIcon::critical);
        return false;
    };
    dialog.Show(true);
    // Read while the form is still loaded, since Unload follows.
    const std::string className = win::Ansi(dialog.txtClassName.Text());
    const std::string implementation = win::Ansi(dialog.txtImplementation.Caption());
    const std::string definition = win::Ansi(dialog.txtDefinition.Caption());
    const bool confirmed = dialog.result();
    dialog.Unload();
    if (!confirmed || className.empty() || implementation.empty() || definition.empty())
        return "";
    // 0 means created, -2 that the source file failed and -3 the header; other codes get the
    // general message.
    switch (CreateClassFromRes(library, "CLS_OLE_CPP_FILE", "CLS_OLE_H_FILE", className, implementation, definition)) {
    case 0:
        return className;
    case -2:
        library.ShowMessage("Can not create file " + implementation, MessageIcon::critical);
        return "";
    case -3:
        library.ShowMessage("Can not create file " + definition, MessageIcon::critical);
        return "";
    default:
        library.ShowMessage("Can not create class '" + className + "'", MessageIcon::critical);
        return "";
    }
}

} // namespace cbuilder
