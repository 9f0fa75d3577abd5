// The names of the "Insert new class" dialog.
#include "InsertClassNames.h"

#include "AnsiText.h"
#include "LegalCppName.h"
#include "UtilsPaths.h"

namespace cbuilder::comexport {

namespace {

// Turns the names typed for a new class into file names, a project path and filled template text.
// The functions share no state; the template filler runs the private replacer twice, the second
// pass over the first one's result, and both legality checks rest on the same C++ name test.
std::string ReplacedEverywhere(std::string text, std::string_view what, std::string_view with)
{
    std::size_t at = 0;
    while ((at = text.find(what, at)) != std::string::npos) {
        text.replace(at, what.size(), with);
        // Continues behind the inserted text, so a replacement that itself contains the searched
        // text is not replaced again and the loop ends.
        at += with.size();
    }
    return text;
}

} // namespace

std::optional<ClassFileNames> FileNamesForClass(std::string_view className)
{
    if (className.find_first_not_of('_') == std::string_view::npos)
        return std::nullopt;
    return ClassFileNames{std::string(className) + ".cpp", std::string(className) + ".h"};
}

std::string MakeFileName__(std::string_view fileName, std::string_view projectFolder)
{
    if (fileName.find('\\') == std::string_view::npos)
        return std::string(projectFolder) + std::string(fileName);
    const std::string folder = cbuilder::ExtractPath(fileName);
    const std::string file = cbuilder::ExtractFilename(fileName, false);
    // When the folders differ only in case, the result takes the project folder's own spelling.
    if (cbuilder::EqualIgnoringCase(folder, projectFolder))
        return std::string(projectFolder) + file;
    std::string relative = cbuilder::RelativePath(folder, projectFolder);
    if (relative.empty())
        relative = projectFolder;
    // The file name is appended directly below, so the folder has to end in a backslash by then.
    if (!relative.ends_with('\\'))
        relative += '\\';
    return relative + file;
}

bool IsLegalClassName(std::string_view className)
{
    return velkast::codegen::IsLegalCppName(className);
}

bool IsLegalClassPrefix(std::string_view prefix)
{
    return prefix.empty() || velkast::codegen::IsLegalCppName(prefix);
}

std::string FillClassTemplate(std::string_view text, std::string_view className, std::string_view definitionFile)
{
    std::string filled = ReplacedEverywhere(std::string(text), "<%class%>", className);
    return ReplacedEverywhere(std::move(filled), "<%def_file%>", definitionFile);
}

} // namespace cbuilder::comexport
