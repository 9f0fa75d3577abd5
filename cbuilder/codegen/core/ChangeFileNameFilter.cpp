// What the file name dialog's "..." offers in the save-file dialog.
#include "ChangeFileNameFilter.h"

#include "UtilsPaths.h"

namespace cbuilder::codegen {

// Derives the dialog's start values from the field's file part. An empty field gives only "All
// files" and no name; "form1" is offered whole; "a.tar.gz" gives "tar.gz", because the first dot
// decides.
SaveDialogStart SaveDialogStartFor(std::string_view fieldText)
{
    SaveDialogStart start{"All files (*.*)|*.*", ""};
    if (fieldText.empty())
        return start;
    const std::string filePart = ExtractFilename(fieldText, false);
    const std::size_t firstDot = filePart.find('.');
    if (firstDot == std::string::npos) {
        start.initialName = filePart;
        return start;
    }
    const std::string extension = filePart.substr(firstDot + 1);
    start.filter = extension + " files (*." + extension + ")|*." + extension + "|" + start.filter;
    start.initialName = extension;
    return start;
}

} // namespace cbuilder::codegen
