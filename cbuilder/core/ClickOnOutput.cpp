// The navigation from a Build pane line to its source line.
#include "ClickOnOutput.h"

#include "CompilerMessages.h"
#include "LibraryState.h"
#include "mdlINIFile.h"

namespace cbuilder {

// Turns a clicked pane line into a file and line by the Compiler option, then hands them to the
// document manager. Standard exceptions end here, reported if a message service is set.
void ClickOnOutput(const LibraryState& library, const std::string& szLine)
{
    try {
        const std::optional<MessageLocation> location =
            ReadCompilerMessage(GetTextOption(library, OPTION_COMPILER), szLine, library.ProjectFolder());
        if (location)
            library.documents->PresentToUser(location->file, location->line);
    } catch (const std::exception&) {
        if (library.messages)
            library.messages->ReportUnexpectedError("Builder", "ClickOnOutput", std::current_exception());
    }
}

} // namespace cbuilder
