// The rules of the add-function and add-variable dialogs.
#include "AddMemberRules.h"

#include "LegalCppName.h"
#include "UtilsText.h"

namespace cbuilder::comexport {

namespace {

// Searches from the start again after each removal until the word is gone, closing up the blanks
// behind it. The word must not be empty, since an empty one is found every time and the loop would
// not end.
std::string WithoutWord(std::string text, std::string_view word)
{
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word))
        text = text.substr(0, at) + TrimBlanks(std::string_view(text).substr(at + word.size()));
    return text;
}

// A leading '~' is dropped first, so a destructor such as "~Item" is judged as "Item".
bool IsLegalFunctionName(std::string_view name)
{
    if (!name.empty() && name.front() == '~')
        name.remove_prefix(1);
    return velkast::codegen::IsLegalCppName(name);
}

} // namespace

// Strips all known modifiers before adding the chosen one, so a new choice replaces the old
// instead of piling up. The index has to lie within kModifierWords.
std::string WithModifier(std::string_view type, std::size_t index)
{
    std::string rest(type);
    for (std::string_view word : kModifierWords)
        rest = WithoutWord(rest, word);
    return std::string(kModifierWords.at(index)) + " " + TrimBlanks(rest);
}

bool FunctionOKEnabled(std::string_view declaration)
{
    return !declaration.empty();
}

bool VariableOKEnabled(std::string_view type, std::string_view declaration)
{
    return !declaration.empty() && !type.empty();
}

// "Run" becomes "Run()" and "Run(int a" becomes "Run(int a)".
AddedFunction CompleteFunction(std::string_view type, std::string_view declaration)
{
    AddedFunction added{TrimBlanks(type), TrimBlanks(declaration)};
    if (added.FnDeclaration.find('(') == std::string::npos)
        added.FnDeclaration += "()";
    if (added.FnDeclaration.find(')') == std::string::npos)
        added.FnDeclaration += ")";
    added.legalName = IsLegalFunctionName(added.FnDeclaration.substr(0, added.FnDeclaration.find('(')));
    return added;
}

bool IsLegalVariableDeclaration(std::string_view declaration)
{
    // For "values[10]" only "values" is tested; without a bracket the whole text is.
    return velkast::codegen::IsLegalCppName(declaration.substr(0, declaration.find('[')));
}

} // namespace cbuilder::comexport
