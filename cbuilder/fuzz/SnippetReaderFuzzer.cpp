// Fuzzes the readers of a code snippet's files: the input, cut at NUL bytes,
// is a snippet folder's "staticVars.txt", "mainVar.txt" and "staticCode.txt"
// and the parameter text of the function at the caret. Every declaration
// must give a name without blanks or brackets, and the parameters must come
// back as declaration lines.
#include "MemorySystem.h"
#include "SnippetInsertion.h"
#include "SnippetLibrary.h"
#include "SnippetVariables.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string_view NextPart(std::string_view& input)
{
    const std::size_t end = input.find('\0');
    const std::string_view part = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    return part;
}

void CheckDeclarations(const std::string& variablesText)
{
    using namespace cbuilder::codegen;
    const std::vector<std::string> declarations = VariableLines(variablesText);
    std::vector<std::string> names;
    for (const std::string& declaration : declarations) {
        const std::string name = DeclaredVariableName(declaration);
        if (name.find_first_of(" \t[") != std::string::npos)
            std::abort();
        names.push_back(name);
    }
    // Every variable already there: nothing is left to declare.
    if (!UndeclaredVariables(declarations, names).empty())
        std::abort();
    const std::string block = DeclarationBlock(declarations);
    if (block.size() < 2 || block.compare(block.size() - 2, 2, "\r\n") != 0)
        std::abort();
}

void CheckParameters(std::string_view params)
{
    const std::string declarations = cbuilder::codegen::GetFuncParams(params);
    const std::string_view lineEnd = ";\r\n";
    if (!declarations.empty() && !std::string_view(declarations).ends_with(lineEnd))
        std::abort();
    if (declarations.size() > params.size() * (1 + lineEnd.size()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace cbuilder::codegen;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    cbuilder::fuzzing::MemorySystem os;
    const std::string folder = "C:\\Galery\\Code Toolbox\\c\\s\\";
    os.files[folder + "staticVars.txt"] = std::string(NextPart(input));
    os.files[folder + "mainVar.txt"] = std::string(NextPart(input));
    os.files[folder + "staticCode.txt"] = std::string(NextPart(input));
    const std::string_view params = NextPart(input);

    const SnippetFiles snippet = ReadSnippet(os, folder);
    if (snippet.kind != SnippetKind::code)
        std::abort();
    CheckDeclarations(snippet.variables);
    if (const auto mainVar = ParseMainVar(os.files[folder + "mainVar.txt"])) {
        if (mainVar->name.empty())
            std::abort();
        std::vector<std::string> declarations = VariableLines(snippet.variables);
        RenameMainVariable(declarations, *mainVar, "chosen");
    }
    CheckParameters(params);
    return 0;
}
