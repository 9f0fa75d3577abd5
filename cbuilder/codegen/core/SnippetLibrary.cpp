// The snippet library of the code toolbox.
#include "SnippetLibrary.h"

#include "CFindFiles.h"
#include "OperatingSystem.h"

namespace cbuilder::codegen {

namespace {

// Reads a snippet library kept as two levels of folders, category and snippet, with the texts in
// files of fixed names inside the snippet's folder. ListCodeBoxItems walks both levels to fill the
// list, and ReadSnippet loads one snippet and decides its kind. Paths are joined by plain
// concatenation, so folders coming from callers pass through WithBackslash first. An unreadable
// text file leads to a substitute value, not an error.
constexpr const char* noDescription = "<no description>";

std::string WithBackslash(std::string folder)
{
    // The empty test must come first, because back() on an empty string is undefined. An empty
    // folder becomes "\".
    if (folder.empty() || folder.back() != '\\')
        folder += '\\';
    return folder;
}

std::string FirstLine(const std::string& text)
{
    // Text without a line end gives npos here, and substr then returns it whole.
    return text.substr(0, text.find_first_of("\r\n"));
}

std::string Description(OperatingSystem& os, const std::string& snippetFolder)
{
    std::optional<std::string> text = os.ReadFile(snippetFolder + "description.txt");
    // The placeholder stands only for a file that could not be read; an empty file gives an empty
    // description.
    return text ? FirstLine(*text) : noDescription;
}

// The sub-folders of a folder, without the empty first element FindDir keeps.
std::vector<std::string> SubFolders(OperatingSystem& os, const std::string& folder)
{
    std::vector<std::string> names = CFindFiles(os).FindDir(folder);
    // Relies on FindDir returning at least one element, since erasing begin() of an empty vector
    // is undefined.
    names.erase(names.begin());
    return names;
}

} // namespace

std::vector<CodeBoxItem> ListCodeBoxItems(OperatingSystem& os, const std::string& libraryFolder)
{
    const std::string library = WithBackslash(libraryFolder);
    std::vector<CodeBoxItem> items;
    for (const std::string& category : SubFolders(os, library)) {
        for (const std::string& snippet : SubFolders(os, library + category)) {
            const std::string snippetFolder = library + category + "\\" + snippet + "\\";
            items.push_back({category, snippet, Description(os, snippetFolder)});
        }
    }
    return items;
}

SnippetFiles ReadSnippet(OperatingSystem& os, const std::string& snippetFolder)
{
    const std::string folder = WithBackslash(snippetFolder);
    SnippetFiles snippet;
    snippet.variables = os.ReadFile(folder + "staticVars.txt").value_or("");
    // The code file takes precedence: once it is read, even if empty, the wizard file is not
    // looked for. With neither present, the kind keeps its default.
    if (std::optional<std::string> code = os.ReadFile(folder + "staticCode.txt")) {
        snippet.kind = SnippetKind::code;
        snippet.code = std::move(*code);
    } else if (os.FileLength(SnippetWizardFile(folder))) {
        snippet.kind = SnippetKind::wizard;
    }
    return snippet;
}

std::string SnippetWizardFile(const std::string& snippetFolder)
{
    return WithBackslash(snippetFolder) + "WizData.xml";
}

std::string SnippetMainVarFile(const std::string& snippetFolder)
{
    return WithBackslash(snippetFolder) + "mainVar.txt";
}

} // namespace cbuilder::codegen
