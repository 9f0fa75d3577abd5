// clsCodeBox, the builder's side of the IDE's code snippet toolbox: the
// snippets of the library folder "Galery\Code Toolbox" (event 168) and the
// insertion of a pressed snippet into the function at the caret of a code
// window (event 169). A code snippet's variables are declared in the
// function unless it has them already; its main variable may be mapped onto
// a variable of the function or of the form class. A UI snippet's code comes
// from its wizard.
#pragma once

#include "LibraryState.h"
#include "SnippetInsertion.h"

#include "DispatchDriver.h"
#include "Variant.h"

#include <oaidl.h>

#include <string>
#include <vector>

namespace cbuilder::codegen {

struct SnippetVariableChoice;

class clsCodeBox {
public:
    // projectTree: the class-tree control of the open project; documents:
    // the IDE's document manager.
    clsCodeBox(LibraryState& library, IDispatch* projectTree, IDispatch* documents);

    // The toolbox items: a text array of rows 1 to 3 (category, snippet,
    // description) and one column from 1 per snippet; empty without snippets.
    velkast::com::Variant GetCodeBoxItems();
    // Inserts the snippet at the caret of the editor of the file's code
    // window; nothing happens for a file outside the project or a caret
    // outside any function. Answers an empty Variant.
    velkast::com::Variant WhenCodeBoxButtonPressed(const VARIANT& editor, const VARIANT& fullPath,
                                                   const VARIANT& fileName);

    // The class of the file that holds the function at the caret (nothing
    // when none does), with the function and the lines it spans.
    velkast::com::DispatchDriver FindFunction(std::int32_t caretLine, velkast::com::DispatchDriver& file,
                                              std::int32_t& startLine, std::int32_t& endLine,
                                              velkast::com::DispatchDriver& foundFunction);
    // The snippet's code and variables; false (with a message for a snippet
    // that is not installed) when there is nothing to insert.
    bool CreateSnippet(velkast::com::DispatchDriver& cls, const std::string& snippetPath, std::string& code,
                       std::string& variables);
    bool CreateUISnippet(velkast::com::DispatchDriver& cls, const std::string& snippetPath, std::string& code);
    void CreateCodeSnippet(const std::string& snippetPath, std::string code, const std::string& variables,
                           velkast::com::DispatchDriver& editor, std::int32_t startLine,
                           velkast::com::DispatchDriver& cls, const std::string& params);

    std::string LibraryFolder() const;

private:
    // The variables of the function before the caret, learnt by a private
    // parse of the parameters and the lines written so far.
    std::vector<SnippetVariableChoice> FunctionVariables(const std::string& scanText);
    // The member variables of the form class, from its definition file as
    // its code window holds it.
    std::vector<SnippetVariableChoice> MemberVariables(velkast::com::DispatchDriver& cls);
    static std::vector<SnippetVariableChoice> VariablesOf(velkast::com::DispatchDriver& cls);
    void InsertDeclarations(velkast::com::DispatchDriver& editor, std::int32_t afterLine,
                            const std::vector<std::string>& declarations, std::int32_t caretLine);

    LibraryState& library_;
    IDispatch* projectTree_;
    IDispatch* documents_;
};

} // namespace cbuilder::codegen
