// Member insertion and removal: a class's member functions and variables are
// added to, or a function taken out of, its header and implementation file
// through the IDE's code editors, so that open windows, undo and the class
// tree follow the change.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace cbuilder {

class ClassObject;
struct LibraryState;

// Scope numbers as the class tree counts them.
enum MemberScope : std::int16_t {
    PUBLIC_SCOPE = 1,
    PROTECTED_SCOPE = 2,
    PRIVATE_SCOPE = 3,
};

// What the add-function dialog answers once the user closed it.
struct FunctionDialogAnswer {
    bool result = false;  // OK was pressed
    std::string FnType;
    std::string FnDeclaration;
    std::int16_t FnScope = PUBLIC_SCOPE;
};
// What the add-variable dialog answers once the user closed it.
struct VariableDialogAnswer {
    bool result = false;
    std::string VariableType;
    std::string VariableDeclaration;
    std::int16_t VariableScope = PUBLIC_SCOPE;
};
// Shows a dialog modally under the caption given, unloads it and answers
// what it held.
using ShowFunctionDialog = std::function<FunctionDialogAnswer(const std::string& caption)>;
using ShowVariableDialog = std::function<VariableDialogAnswer(const std::string& caption)>;

// The class tree's "Add function": asks for the function with the
// add-function dialog and inserts it without a body.
bool AddFunction(const LibraryState& library, ClassObject* cls, const ShowFunctionDialog& showDialog);
// The class tree's "Add variable": asks with the add-variable dialog.
bool AddVariable(const LibraryState& library, ClassObject* cls, const ShowVariableDialog& showDialog);

// Declares FnDeclaration in the class's header (before the first member
// function of FnScope, or under a new scope label) and writes its body
// (szImplementation, or an empty one) at the end of the implementation file.
// FnType is the return type; "##" takes the first word written before the
// function's name, "\\" the last. A function whose key exists already is
// left as it is. False, after a message box, when a file or editor is missing.
bool InsertMemberFunction(const LibraryState& library, ClassObject* cls, const std::string& FnType,
                          const std::string& FnDeclaration, std::int16_t FnScope,
                          const std::string& szImplementation = "");
// Declares a member variable in the class's header.
bool InsertMemberVariable(const LibraryState& library, ClassObject* cls, std::int16_t VariableScope,
                          const std::string& VariableType, const std::string& VariableName);
// The line of the first of the class's member functions of that name; 0 when none.
std::int32_t LineOfFunction(ClassObject& cls, const std::string& name);
// The first line of the class's member function that comes after line start;
// 0 when none does.
std::int32_t NextFunctionLine(ClassObject& cls, std::int32_t start);
// Deletes the function's declaration line and comments its body out, from its
// first line to its own closing brace. Nothing changes, and the answer is
// false, when the body does not close before the class's next function (or
// the file's end) or holds "*/".
bool RemoveFunction(const LibraryState& library, ClassObject* cls, const std::string& funcName);

} // namespace cbuilder
