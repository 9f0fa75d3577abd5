// Code window set-up by file kind and extension.
#include "DocumentKinds.h"

#include "TextCase.h"

#include <map>

namespace velkast::documents {

// Chooses a code window's set-up either from a file's kind in the project or from the extension in
// its name. A project file takes its language from the caller, while an external file gets the one
// its extension has in a fixed table. The fallbacks differ: a project file of another kind skips
// Init, while an unknown extension still runs it with language 0 and no colouring. Two independent
// helpers map a language number to the editor's and build the caret text.
CodeWindowKind KindOfProjectFile(std::optional<short> fileType, long projectLanguage)
{
    const short type = fileType.value_or(kImplementationFile);
    if (type == kImplementationFile)
        return {true, projectLanguage, "FILE_IMPLEMENT", true};
    if (type == kDefinitionFile)
        return {true, projectLanguage, "FILE_DEF", true};
    return {false, 0, "FILE_OTHER", false};
}

CodeWindowKind KindOfExternalFile(const std::string& fileName)
{
    // Built on the first call and kept. The keys must be upper case, because the extension is
    // upper-cased before the lookup.
    static const std::map<std::string, CodeWindowKind> kinds{
        {"C", {true, 0, "FILE_IMPLEMENT", true}},    {"CPP", {true, 0, "FILE_IMPLEMENT", true}},
        {"JS", {true, 0, "FILE_IMPLEMENT", true}},   {"H", {true, 0, "FILE_DEF", true}},
        {"HPP", {true, 0, "FILE_DEF", true}},        {"HXX", {true, 0, "FILE_DEF", true}},
        {"JAVA", {true, 1, "FILE_IMPLEMENT", true}}, {"BAS", {true, 2, "FILE_IMPLEMENT", true}},
        {"FRM", {true, 2, "FILE_IMPLEMENT", true}},  {"CLS", {true, 2, "FILE_IMPLEMENT", true}},
        {"VBS", {true, 2, "FILE_IMPLEMENT", true}},
    };
    const size_t dot = fileName.rfind('.');
    const std::string extension = UpperCase(dot == std::string::npos ? fileName : fileName.substr(dot + 1));
    const auto found = kinds.find(extension);
    return found == kinds.end() ? CodeWindowKind{true, 0, "FILE_OTHER", false} : found->second;
}

short TranslateLanguage(long prjLang)
{
    switch (prjLang) {
    case 1:
    case 6:
        return 1;
    case 2:
    case 5:
        return 2;
    default:
        return 0;
    }
}

std::string CaretStatusText(long line, long col, long selectionLength)
{
    std::string text = "Line " + std::to_string(line) + " Col " + std::to_string(col);
    // A zero or negative length leaves the selection part out.
    if (selectionLength > 0)
        text += " selection length " + std::to_string(selectionLength) + " chars";
    return text;
}

}
