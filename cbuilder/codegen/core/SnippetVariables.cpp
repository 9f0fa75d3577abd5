// The variables of a code snippet.
#include "SnippetVariables.h"

#include <algorithm>

namespace cbuilder::codegen {

namespace {

// Reads a snippet's variable declarations and fits them to the function that receives the code.
// VariableLines and ParseMainVar read the two texts, RenameMainVariable puts in the chosen name,
// UndeclaredVariables drops what the function already has, and DeclarationBlock formats the rest.
// Renaming before filtering makes the filter test the chosen name instead of the snippet's own.
// Declarations travel as plain strings, and DeclarationBlock adds the semicolons.
std::string TrimSpace(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string_view> Lines(std::string_view text)
{
    // The views point into the caller's text, so that text must outlive them. A "\r" before the
    // "\n" stays in the line and is left to the callers' trimming, and a final "\n" adds no empty
    // line.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace

std::optional<SnippetMainVar> ParseMainVar(std::string_view text)
{
    std::vector<std::string_view> lines = Lines(text);
    if (lines.empty())
        return std::nullopt;
    std::string_view line = lines.front();
    const std::size_t firstEqual = line.find('=');
    if (firstEqual == std::string_view::npos)
        return std::nullopt;
    // Only the first two equal signs separate fields; later ones belong to the explanation.
    // "int=n=a=b" gives type "int", name "n" and explanation "a=b".
    const std::size_t secondEqual = line.find('=', firstEqual + 1);
    if (secondEqual == std::string_view::npos)
        return std::nullopt;
    SnippetMainVar mainVar{TrimSpace(line.substr(0, firstEqual)),
                           TrimSpace(line.substr(firstEqual + 1, secondEqual - firstEqual - 1)),
                           TrimSpace(line.substr(secondEqual + 1))};
    // Only the name is required; an empty type or explanation is accepted.
    if (mainVar.name.empty())
        return std::nullopt;
    return mainVar;
}

std::vector<std::string> VariableLines(std::string_view text)
{
    std::vector<std::string> declarations;
    for (std::string_view line : Lines(text)) {
        std::string declaration = TrimSpace(line);
        if (!declaration.empty())
            declarations.push_back(std::move(declaration));
    }
    return declarations;
}

std::string DeclaredVariableName(std::string_view declaration)
{
    // Cutting at the bracket keeps an array size out of the name. The trim matters for "int a
    // [4]", where the blank left at the end would otherwise make the last word empty.
    std::string beforeArray = TrimSpace(declaration.substr(0, declaration.find('[')));
    const std::size_t lastBlank = beforeArray.find_last_of(" \t");
    std::string name = lastBlank == std::string::npos ? beforeArray : beforeArray.substr(lastBlank + 1);
    // "char *pBuffer" leaves "*pBuffer" as its last word, so the star is removed here. In "char*
    // pBuffer" it already went with the type.
    if (!name.empty() && name.front() == '*')
        name.erase(0, 1);
    return name;
}

std::vector<std::string> UndeclaredVariables(const std::vector<std::string>& declarations,
                                             const std::vector<std::string>& existingNames)
{
    std::vector<std::string> missing;
    for (const std::string& declaration : declarations) {
        const std::string name = DeclaredVariableName(declaration);
        // Names are compared exactly, letter case included, and types play no part: "int n" is
        // dropped when the function already has an n of another type.
        if (std::find(existingNames.begin(), existingNames.end(), name) == existingNames.end())
            missing.push_back(declaration);
    }
    return missing;
}

std::string DeclarationBlock(const std::vector<std::string>& declarations)
{
    // An empty list still yields one CR LF.
    std::string block;
    for (const std::string& declaration : declarations)
        block += declaration + ";\r\n";
    return block + "\r\n";
}

void RenameMainVariable(std::vector<std::string>& declarations, const SnippetMainVar& mainVar,
                        const std::string& chosenName)
{
    // The whole declaration has to match, so with type "int" and name "n" the text "int n" is
    // renamed while "int n[4]" stays as it is.
    const std::string mainDeclaration = mainVar.type + " " + mainVar.name;
    for (std::string& declaration : declarations)
        if (declaration == mainDeclaration)
            declaration = mainVar.type + " " + chosenName;
}

// The cast applies only while the typed name equals the clicked one, because nothing is known here
// about the type of another name. With required type "int" and a clicked "x" of another type, the
// result is "((int)x)".
std::string SnippetReplacement(const std::string& typedName, const std::optional<ClickedVariable>& clicked,
                               const std::string& requiredType)
{
    // The cast is bracketed whole, so that the snippet's ".Trim()" or "+ 1"
    // apply to the converted value rather than to the variable.
    if (clicked && clicked->name == typedName && !clicked->hasRequiredType)
        return "((" + requiredType + ")" + typedName + ")";
    return typedName;
}

} // namespace cbuilder::codegen
