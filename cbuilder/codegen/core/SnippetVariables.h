// The variables of a code snippet: the declarations its code needs, one a
// line ("int nCount", "char *pBuffer", "char szName[64]"), and its main
// variable, which the user may map onto a variable of the function or of the
// form class ("mainVar.txt": type=name=explanation).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cbuilder::codegen {

struct SnippetMainVar {
    std::string type;
    std::string name;
    std::string explanation;
};

// The first line of "mainVar.txt"; nothing when it does not hold three
// fields or names no variable.
std::optional<SnippetMainVar> ParseMainVar(std::string_view text);

// The non-blank lines of "staticVars.txt", without their line ends.
std::vector<std::string> VariableLines(std::string_view text);

// The name a declaration declares: the text before any "[", its last
// blank-separated word, without a leading "*".
std::string DeclaredVariableName(std::string_view declaration);

// The declarations whose variable the function does not have yet.
std::vector<std::string> UndeclaredVariables(const std::vector<std::string>& declarations,
                                             const std::vector<std::string>& existingNames);

// The declarations as the lines inserted after the function's opening brace:
// each followed by ";" and CR LF, then one more CR LF.
std::string DeclarationBlock(const std::vector<std::string>& declarations);

// After the user chose chosenName for the main variable, the declaration
// "type mainName" declares chosenName instead.
void RenameMainVariable(std::vector<std::string>& declarations, const SnippetMainVar& mainVar,
                        const std::string& chosenName);

// The variable last clicked in the variable dialog.
struct ClickedVariable {
    std::string name;
    bool hasRequiredType = false;
};

// What replaces the main variable in the code: the name typed, or a cast of
// the clicked variable to the required type when it is of another type,
// bracketed as a whole.
std::string SnippetReplacement(const std::string& typedName, const std::optional<ClickedVariable>& clicked,
                               const std::string& requiredType);

} // namespace cbuilder::codegen
