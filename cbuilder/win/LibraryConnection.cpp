// Filling the builder library's state from what the IDE hands over.
#include "LibraryConnection.h"

#include "CodeScanProject.h"
#include "IdeDocuments.h"
#include "MessageBoxes.h"
#include "ScanrepFile.h"
#include "WindowsSystem.h"

namespace cbuilder::win {

void ConnectLibraryState(LibraryState& library, const std::string& builderFolder, IDispatch* documents,
                         IDispatch* projectTree)
{
    library.builderFolder = builderFolder;
    // An operating system the library already has stays: objects made on it
    // before the connect (the project's resource model) keep using it.
    if (!library.os)
        library.os = std::make_unique<WindowsSystem>();
    library.messages = std::make_unique<MessageBoxes>();
    library.documents = std::make_unique<IdeDocuments>(documents);
    library.projectTree = std::make_unique<CodeScanProject>(projectTree);
    library.file = ScanrepFile::Create();
}

} // namespace cbuilder::win
