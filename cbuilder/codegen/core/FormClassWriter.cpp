// Writing a form's class.
#include "FormClassWriter.h"

#include "ControlBlock.h"
#include "EventSinkMap.h"
#include "FormDesignCheck.h"
#include "FormStyleLines.h"

#include "LibraryState.h"
#include "ProjectModel.h"
#include "UtilsMarkedAreas.h"

namespace velkast::codegen {

namespace {

// Checks the whole design first, then writes the header block and last the implementation block.
// WriteControlBlock does two jobs on the way: it replaces the declarations in the header and hands
// back the creation text, which SaveForm joins with the style lines and the event map. The check
// and the control block both ask Wrappers, so they choose a control's member by the same rules.
constexpr const char* kNotWritten = "Could not generate source file - controls will not be updated in source files!";
constexpr const char* kBlockEnd = "//]]";

// The marked-area replacement ends the last line itself.
std::string BlockLines(std::string text)
{
    // One line end is two characters, and only one is taken off; blank lines before it stay.
    if (text.ends_with("\r\n"))
        text.resize(text.size() - 2);
    return text;
}

void ReplaceBlock(const cbuilder::LibraryState& library, cbuilder::ProjectFile* file, const char* blockStart,
                  const std::string& text)
{
    cbuilder::ReplaceInFile(library, file, blockStart, kBlockEnd, BlockLines(text), false);
}

} // namespace

WrapperLookup FormClassWriter::Wrappers() const
{
    // The lookup holds this writer by pointer, so it must not be used after the writer is gone.
    return [this](const std::string& classString) -> std::optional<std::string> {
        std::unique_ptr<cbuilder::ClassObject> wrapper =
            library_.projectTree->files().FindClass_ByUserData(classString, cbuilder::FILETYPE_DEFINITION);
        if (!wrapper)
            return std::nullopt;
        return wrapper->Name();
    };
}

void FormClassWriter::SaveForm(const FormDesign& design)
{
    // Must come before WriteControlBlock, which already changes the header; a refusal found later
    // would leave the two files out of step.
    if (std::optional<std::string> refused = RefusedText(design, Wrappers())) {
        library_.ShowMessage(std::string(kNotWritten) + "\r\n" + *refused);
        return;
    }
    std::string text = FormStyleLines(design.frame);
    text += WriteControlBlock(design);
    // The event map comes last because it ends without a line end, and text added after it would
    // run on in its last line. With no events the text ends with the creation lines, whose line
    // end BlockLines takes off.
    text += GenerateEvents(design);
    std::shared_ptr<cbuilder::ProjectFile> implementation =
        library_.projectTree->files().FindClass_File(design.className, cbuilder::FILETYPE_IMPLEMENTATION);
    ReplaceBlock(library_, implementation.get(), "//[[ PreCreateWindow", text);
}

std::string FormClassWriter::WriteControlBlock(const FormDesign& design)
{
    const ControlBlockText block = BuildControlBlock(design, Wrappers());
    std::shared_ptr<cbuilder::ProjectFile> definition =
        library_.projectTree->files().FindClass_File(design.className, cbuilder::FILETYPE_DEFINITION);
    if (!definition) {
        library_.ShowMessage(kNotWritten);
        return {};
    }
    ReplaceBlock(library_, definition.get(), "//[[ Controls", block.declarations);
    return block.creation;
}

std::string FormClassWriter::GenerateEvents(const FormDesign& design)
{
    return EventSinkMap(design);
}

} // namespace velkast::codegen
