// A form's event handler taken out of its class: the declaration deleted,
// the body commented out up to its own closing brace.
#include "EventHandlerRemoval.h"

#include "EditedDocument.h"
#include "FunctionBraces.h"
#include "LibraryState.h"
#include "MemberInsertion.h"
#include "UtilsText.h"

#include <optional>

namespace velkast::codegen {

namespace {

// Looks the handler up in the header and in the implementation file before it edits either, so a
// part that cannot be found leaves both files untouched. RemoveEventHandler cuts the bare name out
// of the handler text and finds the two files; RemoveFromFiles then gets the editors, locates both
// places and makes the changes. Where the class, a file or a part is missing, the user's answer
// becomes the result.
constexpr const char* kDeclarationQuestion =
    "Unable to remove declaration of the event handler. Remove handler anyway?";
constexpr const char* kImplementationQuestion =
    "Unable to remove implementation of the event handler. Remove handler anyway?";

// Both files of the class are found and their editors had: the handler goes
// from both, or, when one part cannot be found, from neither and the user
// is asked.
bool RemoveFromFiles(const cbuilder::LibraryState& library, const std::string& className,
                     cbuilder::ProjectFile& headerFile, cbuilder::ProjectFile& implementationFile,
                     const std::string& name, const AskYesNo& askYesNo)
{
    cbuilder::EditedDocument header(library, &headerFile);
    cbuilder::EditedDocument implementation(library, &implementationFile);
    // Without both editors the answer is false and no question is asked, so the event stays.
    if (!header.editor() || !implementation.editor())
        return false;

    // The class is read anew from each file, because the declaration's line counts in the header
    // and the body's lines count in the implementation file.
    std::unique_ptr<cbuilder::ClassObject> headerClass = headerFile.GetClass(className);
    const std::int32_t declarationLine = headerClass ? cbuilder::LineOfFunction(*headerClass, name) : 0;
    if (declarationLine == 0)
        return askYesNo(kDeclarationQuestion);

    std::unique_ptr<cbuilder::ClassObject> implementationClass = implementationFile.GetClass(className);
    cbuilder::Editor& editor = *implementation.editor();
    const std::optional<cbuilder::FunctionLines> body =
        implementationClass ? cbuilder::FunctionBodyLines(*implementationClass, name, editor) : std::nullopt;
    // Nothing has been edited yet, so a Yes here lets the event be cleared while the declaration
    // stays in the header.
    if (!body)
        return askYesNo(kImplementationQuestion);

    // Both places are known by now; edits begin only after the last question that could stop them.
    header.editor()->DeleteLine(declarationLine);
    header.Release();
    cbuilder::CommentOut(editor, *body);
    editor.Refresh();
    implementation.Release();
    return true;
}

} // namespace

bool RemoveEventHandler(const cbuilder::LibraryState& library, cbuilder::ClassObject* cls,
                        const std::string& handlerText, const AskYesNo& askYesNo)
{
    if (!cls)
        return askYesNo("Unable to find class where handler is defined\r\nRemove handler anyway?");
    // "When_Button1Click (int X)" gives "When_Button1Click". Without a "(" find answers npos and
    // the whole text is taken.
    const std::string name = cbuilder::TrimBlanks(handlerText.substr(0, handlerText.find('(')));
    const std::string className = cls->Name();
    cbuilder::ProjectFiles& files = library.projectTree->files();
    const std::shared_ptr<cbuilder::ProjectFile> headerFile = files.FindClass_File(className, cbuilder::FILETYPE_DEFINITION);
    if (!headerFile)
        return askYesNo(kDeclarationQuestion);
    const std::shared_ptr<cbuilder::ProjectFile> implementationFile =
        files.FindClass_File(className, cbuilder::FILETYPE_IMPLEMENTATION);
    if (!implementationFile)
        return askYesNo(kImplementationQuestion);
    // The shared pointers held here keep both files alive while the call works on references to
    // them.
    return RemoveFromFiles(library, className, *headerFile, *implementationFile, name, askYesNo);
}

} // namespace velkast::codegen
