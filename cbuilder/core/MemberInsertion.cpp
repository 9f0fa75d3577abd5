// Member insertion and removal through the IDE's code editors.
#include "MemberInsertion.h"

#include "EditedDocument.h"
#include "FunctionBraces.h"
#include "LibraryState.h"
#include "UtilsEditor.h"
#include "UtilsText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace cbuilder {

namespace {

// Edits a class's header and implementation files through editors obtained from the IDE. The Add,
// Insert and Remove calls run under Guarded, which turns a standard exception into a report and
// the answer false; the Add calls show a dialog and hand its answer to the Insert calls. The
// workers find the class's files, hold their editors in EditedDocument objects, take line numbers
// from the class objects, write, and give the documents back. EditedDocument keeps a plain pointer
// to its project file, so the shared pointer to that file must be declared first and outlive it.
constexpr const char* crlf = "\r\n";

// Words that stand before a member function's name in its declaration but
// never in the return type of its body.
constexpr std::array<std::string_view, 9> declarationOnlyWords = {
    "virtual",           "static", "COM_EXPORT", "COM_EXPORT_PROPLET", "COM_EXPORT_PROPSET",
    "COM_EXPORT_PROPGET", "__cdecl", "COM_EVENT", "__stdcall"};

// Functions outside a class go by either name; for them InsertFunction accepts a missing header
// and writes no class qualifier.
bool IsGlobals(const std::string& className)
{
    return className.empty() || className == "Globals";
}

// A scope number outside the three known ones gives "public:" as well.
std::string ScopeLabel(std::int16_t scope)
{
    switch (scope) {
    case PROTECTED_SCOPE:
        return "protected:";
    case PRIVATE_SCOPE:
        return "private:";
    default:
        return "public:";
    }
}

std::string JoinWords(const std::vector<std::string>& words)
{
    std::string joined;
    for (const std::string& word : words)
        joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

std::string WithParentheses(std::string text)
{
    if (text.empty() || text.back() != ')')
        text += "()";
    return text;
}

// A function declaration taken apart: the words before the name, the rest
// from the name on, and the key the class tree knows the function by.
struct FunctionDeclaration {
    // For "virtual int Foo(int a)" the words are virtual and int, decl is "Foo(int a)", name is
    // "Foo" and key is "FOO(INTA)".
    std::vector<std::string> words;
    std::string decl;
    std::string name;
    std::string key;
};

// An empty declaration becomes "()" with an empty name, and InsertFunction then writes to neither
// file.
FunctionDeclaration ReadDeclaration(const std::string& FnDeclaration)
{
    FunctionDeclaration d;
    d.decl = FnDeclaration;
    if (d.decl.find('(') == std::string::npos)
        d.decl += "()";
    // Each pass moves the word before the first blank into words, until the first "(" comes before
    // any blank; blanks inside the parameter list therefore stay. The "()" added above makes sure
    // there is a "(" to stop at.
    for (std::size_t blank = d.decl.find(' '); blank < d.decl.find('('); blank = d.decl.find(' ')) {
        if (std::string word = TrimBlanks(std::string_view(d.decl).substr(0, blank)); !word.empty())
            d.words.push_back(word);
        d.decl = TrimBlanks(std::string_view(d.decl).substr(blank + 1));
    }
    d.name = TrimBlanks(std::string_view(d.decl).substr(0, d.decl.find('(')));
    for (char c : d.decl) {
        // The key leaves out blanks and case, so "Foo( int a )" and "foo(int a)" count as the same
        // function. The cast to unsigned char is needed because toupper is undefined for negative
        // values.
        if (c != ' ')
            d.key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return d;
}

// With "unsigned long Foo()", "##" gives unsigned and the two backslashes give long; other types
// pass through unchanged.
std::string ReturnType(const FunctionDeclaration& d, const std::string& FnType)
{
    if (FnType == "\\\\" && !d.words.empty())
        return d.words.back();
    if (FnType == "##" && !d.words.empty())
        return d.words.front();
    return FnType;
}

// The return type of the body: the type's words without those that belong
// to the declaration only.
std::string BodyReturnType(const std::string& type)
{
    // Whole words are compared and case counts: "static const int" keeps "const int".
    std::vector<std::string> kept;
    for (const std::string& word : SplitString(type, " ")) {
        if (std::find(declarationOnlyWords.begin(), declarationOnlyWords.end(), word) == declarationOnlyWords.end())
            kept.push_back(word);
    }
    return TrimBlanks(JoinWords(kept));
}

// Writes the declaration before the line p of the header, or, for a negative
// p, under a new scope label behind the line before line -p.
void DeclareInHeader(Editor& header, std::int32_t p, bool globals, std::int16_t scope, const std::string& declaration)
{
    // Globals take this branch even for a negative p, since a scope label has no place outside a
    // class; abs turns p back into a line number.
    if (p >= 0 || globals) {
        header.SetLineNum(std::abs(p));
        header.SetSelText("\t" + declaration + ";" + crlf);
        return;
    }
    const std::int32_t line = std::abs(p) - 1;
    const std::string old = header.Line(line);
    header.SetSelection(line, 0, line, static_cast<std::int32_t>(old.size()) + 1, true);
    header.SetSelText((old.empty() ? "" : old + crlf) + ScopeLabel(scope) + crlf + "\t" + declaration + ";");
}

// Puts the block behind the text of the file's last line.
void AppendToFile(Editor& editor, const std::string& block)
{
    // The last line is replaced by itself plus the block, so the block starts on a line of its own
    // even when the file does not end with a line break.
    const std::int32_t last = editor.GetLineCount();
    const std::string old = editor.Line(last);
    editor.SetSelection(last, 0, last, static_cast<std::int32_t>(old.size()) + 1, true);
    editor.SetSelText(old + crlf + block);
}

// Answers false so that a caller can show the message and leave in one return statement.
bool Refuse(const LibraryState& library, const std::string& text)
{
    library.ShowMessage(text, MessageIcon::critical);
    return false;
}

// Header and implementation are checked for the function separately: one that is declared but has
// no body gets only the body. When both have it, nothing is written and the answer is still true.
bool InsertFunction(const LibraryState& library, ClassObject& cls, const std::string& FnType,
                    const std::string& FnDeclaration, std::int16_t FnScope, const std::string& szImplementation)
{
    const FunctionDeclaration d = ReadDeclaration(FnDeclaration);
    const std::string type = ReturnType(d, FnType);
    const std::string className = cls.Name();
    const bool globals = IsGlobals(className);
    ProjectFiles& files = library.projectTree->files();

    std::shared_ptr<ProjectFile> headerFile = files.FindClass_File(className, FILETYPE_DEFINITION);
    if (!headerFile && !globals)
        return Refuse(library, "Unable to find declaration file; can not add function!");
    // For globals headerFile may be null; the object then has no editor and gives nothing back.
    EditedDocument header(library, headerFile.get());
    if (headerFile && !header.editor()) {
        // Released by hand so that the document is back with the manager before the message is
        // shown; the destructor would do it only after Refuse has returned.
        header.Release();
        return Refuse(library, "Unable to get declaration file(" + headerFile->FileName() + "); can not add function!");
    }
    std::shared_ptr<ProjectFile> implementationFile = files.FindClass_File(className, FILETYPE_IMPLEMENTATION);
    if (!implementationFile) {
        header.Release();
        return Refuse(library, "Unable to find implementation file; can not add function!");
    }
    EditedDocument implementation(library, implementationFile.get());
    if (!implementation.editor()) {
        header.Release();
        implementation.Release();
        return Refuse(library, "Unable to get implementation file (" + implementationFile->FileName() +
                                   "); can not add function!");
    }

    // With either marker the return type is already among the words and must not be written twice.
    // Otherwise the type goes between words and name: type "int" with "virtual Foo(int a)" gives
    // "virtual int Foo(int a)".
    const bool typeFromWords = FnType == "\\\\" || FnType == "##";
    const std::string declaration =
        WithParentheses(TrimBlanks(JoinWords(d.words) + " " + (typeFromWords ? d.decl : type + " " + d.decl)));
    // From here a non-null headerFile means that header.editor() is non-null too, as the check
    // after opening has returned otherwise.
    if (headerFile) {
        std::unique_ptr<ClassObject> headerClass = headerFile->GetClass(className);
        if (!headerClass && !globals) {
            header.Release();
            implementation.Release();
            return Refuse(library, "Unable to retrieve definition file; can not add function!");
        }
        // A header without a class object, possible only for globals, gets no declaration, but the
        // body is still written below.
        if (headerClass && !d.name.empty() && !headerClass->HasFunc(d.key))
            DeclareInHeader(*header.editor(), FindPlaceForDeclaration(*headerClass, FnScope, false), globals, FnScope,
                            declaration);
        header.Release();
    }

    // szImplementation must bring its own braces, as it is written as it stands under the
    // signature.
    const std::string body = szImplementation.empty() ? std::string("{") + crlf + "}" : szImplementation;
    std::unique_ptr<ClassObject> implementationClass = implementationFile->GetClass(className);
    if (!implementationClass) {
        implementation.Release();
        return Refuse(library, "Unable to retrieve implementation file; can not add function!");
    }
    if (!d.name.empty() && !implementationClass->HasFunc(d.key)) {
        const std::string qualifier = globals ? "" : implementationClass->Name() + "::";
        // For class CFoo, type "int" and "virtual Foo(int a)" this gives "int CFoo::Foo(int a)".
        // TrimBlanks takes off the leading blank left by an empty type, as with a constructor.
        const std::string signature = WithParentheses(TrimBlanks(BodyReturnType(type) + " " + qualifier + d.decl));
        AppendToFile(*implementation.editor(), signature + crlf + body + crlf);
    }
    implementation.Release();
    return true;
}

// A missing header file or class answers false without a message; only an editor that cannot be
// had is reported.
bool InsertVariable(const LibraryState& library, ClassObject& cls, std::int16_t VariableScope,
                    const std::string& VariableType, const std::string& VariableName)
{
    const std::string className = cls.Name();
    std::shared_ptr<ProjectFile> headerFile =
        library.projectTree->files().FindClass_File(className, FILETYPE_DEFINITION);
    if (!headerFile)
        return false;
    std::unique_ptr<ClassObject> headerClass = headerFile->GetClass(className);
    if (!headerClass)
        return false;
    EditedDocument header(library, headerFile.get());
    if (!header.editor())
        return Refuse(library, "Unable to get declaration file; can not add variable!");
    const std::int32_t p = FindPlaceForDeclaration(*headerClass, VariableScope, true);
    header.editor()->GotoLine(std::abs(p));
    header.editor()->SetSelText((p < 0 ? ScopeLabel(VariableScope) + crlf : "") + "\t" + VariableType + " " +
                                VariableName + ";" + crlf);
    header.Release();
    return true;
}

// The declaration goes from the header only when the body can be commented
// out as well: a declaration deleted with its body left would break the
// class.
bool RemoveMemberFunction(const LibraryState& library, ClassObject& cls, const std::string& funcName)
{
    const std::string name = TrimBlanks(funcName);
    const std::string className = cls.Name();
    ProjectFiles& files = library.projectTree->files();
    std::shared_ptr<ProjectFile> headerFile = files.FindClass_File(className, FILETYPE_DEFINITION);
    std::shared_ptr<ProjectFile> implementationFile = files.FindClass_File(className, FILETYPE_IMPLEMENTATION);
    if (!headerFile || !implementationFile)
        return false;
    // Every return from here to the first edit relies on the destructors to give the documents
    // back.
    EditedDocument header(library, headerFile.get());
    if (!header.editor())
        return false;
    EditedDocument implementation(library, implementationFile.get());
    if (!implementation.editor())
        return false;
    std::unique_ptr<ClassObject> headerClass = headerFile->GetClass(className);
    const std::int32_t declarationLine = headerClass ? LineOfFunction(*headerClass, name) : 0;
    if (declarationLine == 0)
        return false;
    std::unique_ptr<ClassObject> implementationClass = implementationFile->GetClass(className);
    Editor& editor = *implementation.editor();
    // The body is located in the editor's current text, and nothing may change that text before
    // CommentOut uses the line numbers.
    const std::optional<FunctionLines> body =
        implementationClass ? FunctionBodyLines(*implementationClass, name, editor) : std::nullopt;
    if (!body)
        return false;

    // The first change to either file; all lookups that can refuse the removal must stay above it.
    header.editor()->DeleteLine(declarationLine);
    header.Release();
    CommentOut(editor, *body);
    editor.Refresh();
    implementation.Release();
    return true;
}

// Runs an operation of the Builder; an unexpected failure goes to the error
// convention and the operation answers false.
template <class Operation>
bool Guarded(const LibraryState& library, const char* procedure, Operation operation)
{
    try {
        return operation();
    } catch (const std::exception&) {
        // Without a messages object the failure shows only in the answer false.
        if (library.messages)
            library.messages->ReportUnexpectedError("Builder", procedure, std::current_exception());
        return false;
    }
}

} // namespace

// The line of the first of the class's member functions of that name; 0 when none.
std::int32_t LineOfFunction(ClassObject& cls, const std::string& name)
{
    const std::int32_t count = cls.CountFunc();
    // The class object numbers its functions from 1, so count itself is a valid index.
    for (std::int32_t index = 1; index <= count; ++index) {
        if (MemberItem item = cls.func(index); item.Name == name)
            return item.Line;
    }
    return 0;
}

std::int32_t NextFunctionLine(ClassObject& cls, std::int32_t start)
{
    std::int32_t next = 0;
    const std::int32_t count = cls.CountFunc();
    for (std::int32_t index = 1; index <= count; ++index) {
        const std::int32_t line = cls.func(index).Line;
        if (line > start && (next == 0 || line < next))
            next = line;
    }
    return next;
}

bool AddFunction(const LibraryState& library, ClassObject* cls, const ShowFunctionDialog& showDialog)
{
    return Guarded(library, "AddFunction", [&] {
        if (!cls)
            return false;
        const FunctionDialogAnswer answer = showDialog("Add function to class " + cls->Name());
        // A cancelled dialog answers false and inserts nothing. A failure during the insertion is
        // reported under InsertMemberFunction, whose own guard is the inner one; the guard here
        // covers the dialog and the class name.
        return answer.result && InsertMemberFunction(library, cls, answer.FnType, answer.FnDeclaration, answer.FnScope);
    });
}

bool AddVariable(const LibraryState& library, ClassObject* cls, const ShowVariableDialog& showDialog)
{
    return Guarded(library, "AddVariable", [&] {
        if (!cls)
            return false;
        const VariableDialogAnswer answer = showDialog("Add Variable to class " + cls->Name());
        // The dialog's declaration text is passed as the variable's name and written unchanged
        // between the type and the semicolon.
        return answer.result && InsertMemberVariable(library, cls, answer.VariableScope, answer.VariableType,
                                                     answer.VariableDeclaration);
    });
}

bool InsertMemberFunction(const LibraryState& library, ClassObject* cls, const std::string& FnType,
                          const std::string& FnDeclaration, std::int16_t FnScope, const std::string& szImplementation)
{
    return Guarded(library, "InsertMemberFunction", [&] {
        // A null class answers false quietly, without a message or report.
        return cls && InsertFunction(library, *cls, FnType, FnDeclaration, FnScope, szImplementation);
    });
}

bool InsertMemberVariable(const LibraryState& library, ClassObject* cls, std::int16_t VariableScope,
                          const std::string& VariableType, const std::string& VariableName)
{
    return Guarded(library, "InsertMemberVariable", [&] {
        return cls && InsertVariable(library, *cls, VariableScope, VariableType, VariableName);
    });
}

bool RemoveFunction(const LibraryState& library, ClassObject* cls, const std::string& funcName)
{
    return Guarded(library, "RemoveFunction", [&] { return cls && RemoveMemberFunction(library, *cls, funcName); });
}

} // namespace cbuilder
