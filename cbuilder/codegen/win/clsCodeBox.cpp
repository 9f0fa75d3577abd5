// The builder's side of the code snippet toolbox.
#include "clsCodeBox.h"

#include "frmCodeToolbox.h"
#include "frmSelSnippetVar.h"

#include "SnippetLibrary.h"
#include "SnippetVariables.h"

#include "DialogHandler.h"
#include "LateBound.h"
#include "UtilsText.h"



namespace cbuilder::codegen {

using velkast::com::DispatchDriver;
using win::AnsiArgument;
using win::AnsiOf;
using win::CallMember;
using win::GetMember;
using win::NumberOf;
using win::ObjectOf;
using win::PutMember;
using win::Variant;

namespace {

// File kinds as the class tree and the parser take them: the scratch source is added as kind 1,
// and a class's definition file is looked up with kind 2.
constexpr std::int16_t kImplementationFile = 1;
constexpr std::int16_t kDefinitionFile = 2;
// Selects a whole line, so that text written in front of the selection
// lands in front of the line.
constexpr long kLineEnd = 8191;

// Reads one line through the editor's indexed Line property. CreateCodeSnippet wraps it in a
// callback, so the text scanners need no knowledge of the editor object.
std::string LineOf(DispatchDriver& editor, std::int32_t line)
{
    return AnsiOf(GetMember(editor, L"Line", {Variant(static_cast<long>(line))}));
}

// Writes over whatever is selected. With no selection the text goes in at the caret, so callers
// set the caret or the selection first.
void ReplaceSelection(DispatchDriver& editor, const std::string& text)
{
    PutMember(editor, L"SelText", AnsiArgument(text));
}

// An argument of the IDE's event, by value.
Variant CopyOf(const VARIANT& value)
{
    Variant copy;
    // An event argument may arrive as a reference to the caller's variable. VariantCopyInd follows
    // that reference, so the copy holds the value itself.
    VariantCopyInd(copy.Receive(), const_cast<VARIANT*>(&value));
    return copy;
}

std::vector<std::string> NamesOf(const std::vector<SnippetVariableChoice>& variables)
{
    std::vector<std::string> names;
    for (const SnippetVariableChoice& variable : variables)
        names.push_back(variable.name);
    return names;
}

} // namespace

// The two object pointers are stored as plain pointers and the library state as a reference, so
// all three must outlive this object.
clsCodeBox::clsCodeBox(LibraryState& library, IDispatch* projectTree, IDispatch* documents)
    : library_(library), projectTree_(projectTree), documents_(documents)
{
}

std::string clsCodeBox::LibraryFolder() const
{
    return library_.builderFolder + "\\Galery\\Code Toolbox";
}

velkast::com::Variant clsCodeBox::GetCodeBoxItems()
{
    const std::vector<CodeBoxItem> items = ListCodeBoxItems(*library_.os, LibraryFolder());
    // Each bound is an element count followed by a lower bound. Four snippets give an array of (1
    // To 3, 1 To 4); no snippets give a second dimension of zero elements, and the loop below is
    // skipped.
    SAFEARRAYBOUND bounds[2]{{3, 1}, {static_cast<ULONG>(items.size()), 1}};
    SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 2, bounds);
    for (std::size_t column = 0; column < items.size(); ++column) {
        const std::string* texts[3]{&items[column].category, &items[column].snippet, &items[column].description};
        for (long row = 1; row <= 3; ++row) {
            // Array indexes start at 1 while the items start at 0: the description of items[0] is
            // stored at row 3, column 1.
            LONG index[2]{row, static_cast<LONG>(column + 1)};
            Variant text = AnsiArgument(*texts[row - 1]);
            // SafeArrayPutElement stores its own copy of the VARIANT, so the local text can go out
            // of scope on each pass.
            SafeArrayPutElement(array, index, const_cast<VARIANT*>(&text.Get()));
        }
    }
    velkast::com::Variant answer;
    VARIANT* raw = answer.Receive();
    // The array is handed over to the answer rather than copied, so it must not be destroyed here.
    // The type must name both the array and its VARIANT elements to match how it was created.
    V_VT(raw) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(raw) = array;
    return answer;
}

velkast::com::Variant clsCodeBox::WhenCodeBoxButtonPressed(const VARIANT& editorArgument, const VARIANT& fullPath,
                                                           const VARIANT& fileName)
{
    // The work runs inside a lambda, so each early return below ends only the handler's body, and
    // the method goes on to answer its empty Variant.
    win::RunHandler(library_, "clsCodeBox", "WhenCodeBoxButtonPressed", [&] {
        DispatchDriver tree(projectTree_);
        DispatchDriver files = ObjectOf(GetMember(tree, L"files"));
        // No object comes back for a file the project tree does not hold, and the press then has
        // no effect.
        DispatchDriver file = ObjectOf(CallMember(files, L"FindFile", {CopyOf(fileName)}));
        if (!file.Object())
            return;
        // The tree's file is brought up to date from the editor before any function is looked up.
        // The caret line is a line of the editor's present text, so the function lines compared
        // with it must come from the same text.
        CallMember(file, L"UpdateEmbeededFile", {CopyOf(editorArgument)});
        DispatchDriver editor = ObjectOf(CopyOf(editorArgument));
        const std::int32_t caretLine = NumberOf(GetMember(editor, L"LineNum"));
        std::int32_t startLine = 0, endLine = 0;
        DispatchDriver function;
        // Fills startLine and function as well as answering the class. Both are used further down,
        // so they may be read only after the check for an empty class.
        DispatchDriver cls = FindFunction(caretLine, file, startLine, endLine, function);
        if (!cls.Object())
            return;
        const std::string snippetPath = AnsiOf(CopyOf(fullPath));
        std::string code, variables;
        // False covers an empty snippet, a wizard that gave no code and a snippet that is not
        // installed. The editor's text has not been changed at this point.
        if (!CreateSnippet(cls, snippetPath, code, variables))
            return;
        CreateCodeSnippet(snippetPath, code, variables, editor, startLine, cls,
                          AnsiOf(GetMember(function, L"Params")));
    });
    return velkast::com::Variant();
}

DispatchDriver clsCodeBox::FindFunction(std::int32_t caretLine, DispatchDriver& file, std::int32_t& startLine,
                                        std::int32_t& endLine, DispatchDriver& foundFunction)
{
    std::vector<FunctionStart> functions;
    const long classCount = NumberOf(GetMember(file, L"Count"));
    for (long classIndex = 1; classIndex <= classCount; ++classIndex) {
        DispatchDriver cls = ObjectOf(GetMember(file, L"item", {Variant(classIndex)}));
        const long functionCount = NumberOf(GetMember(cls, L"CountFunc"));
        for (long functionIndex = 1; functionIndex <= functionCount; ++functionIndex) {
            DispatchDriver function = ObjectOf(GetMember(cls, L"func", {Variant(functionIndex)}));
            functions.push_back({classIndex, functionIndex, NumberOf(GetMember(function, L"Line"))});
        }
    }
    const FunctionAtCaret at = codegen::FindFunction(caretLine, functions);
    // endLine is set even when no function is found; startLine and foundFunction keep the caller's
    // values in that case.
    endLine = at.endLine;
    if (!at.found)
        return {};
    startLine = at.function.line;
    DispatchDriver cls = ObjectOf(GetMember(file, L"item", {Variant(static_cast<long>(at.function.classIndex))}));
    foundFunction = ObjectOf(GetMember(cls, L"func", {Variant(static_cast<long>(at.function.functionIndex))}));
    return cls;
}

bool clsCodeBox::CreateSnippet(DispatchDriver& cls, const std::string& snippetPath, std::string& code,
                               std::string& variables)
{
    SnippetFiles snippet = ReadSnippet(*library_.os, LibraryFolder() + "\\" + snippetPath);
    // Set before the kind is examined, so a wizard snippet hands on its variables too, and its
    // code then passes through the same declaration steps as a plain snippet.
    variables = snippet.variables;
    switch (snippet.kind) {
    // Empty code answers false without a message; the message below is for the kind notInstalled.
    case SnippetKind::code:
        code = std::move(snippet.code);
        return !code.empty();
    case SnippetKind::wizard:
        return CreateUISnippet(cls, snippetPath, code);
    case SnippetKind::notInstalled:
        break;
    }
    library_.ShowMessage("Code snippet '" + snippetPath + "' is not installed correctly!");
    return false;
}

// Runs the snippet's wizard for the class and takes the code it answers. The code is copied out
// before the dialog is unloaded, and empty code means there is nothing to insert.
bool clsCodeBox::CreateUISnippet(DispatchDriver& cls, const std::string& snippetPath, std::string& code)
{
    frmCodeToolbox wizard(library_, projectTree_);
    code = wizard.GetCode(cls.Object(), SnippetWizardFile(LibraryFolder() + "\\" + snippetPath));
    wizard.Unload();
    return !code.empty();
}

// Gathers the known variables, asks the user, and only then edits: first the snippet at the caret,
// then the missing declarations above it. The code is taken by value because the renaming changes
// it.
void clsCodeBox::CreateCodeSnippet(const std::string& snippetPath, std::string code, const std::string& variables,
                                   DispatchDriver& editor, std::int32_t startLine, DispatchDriver& cls,
                                   const std::string& params)
{
    // A snippet without variables needs neither the parse nor the dialog and goes straight in at
    // the caret.
    std::vector<std::string> declarations = VariableLines(variables);
    if (declarations.empty()) {
        ReplaceSelection(editor, SnippetAtCaret(code));
        return;
    }
    // The caret is noted before the dialog opens and put back afterwards, so that the snippet
    // lands where the button was pressed.
    const std::int32_t caretLine = NumberOf(GetMember(editor, L"LineNum"));
    const long caretColumn = NumberOf(GetMember(editor, L"Col"));
    auto lineAt = [&editor](std::int32_t line) { return LineOf(editor, line); };
    const std::int32_t openingLine = FunctionOpeningLine(lineAt, startLine, caretLine);
    // Only the parameters and the lines from the opening line to the caret are scanned, so a
    // variable declared below the caret is not offered and does not count as known.
    const std::vector<SnippetVariableChoice> functionVariables
        = FunctionVariables(FunctionScanText(GetFuncParams(params), lineAt, openingLine, caretLine));
    const std::vector<SnippetVariableChoice> memberVariables = MemberVariables(cls);

    std::string searchName, replacement;
    frmSelSnippetVar dialog(library_);
    const bool chosen = dialog.AskUserAboutVars(LibraryFolder() + "\\" + snippetPath, declarations, searchName,
                                                replacement, memberVariables, functionVariables);
    dialog.Unload();
    // Nothing has been written to the editor yet, so leaving here keeps its text as it was.
    if (!chosen)
        return;
    // Equal names mean the snippet keeps its own variable. Otherwise whole words are replaced:
    // mapping "i" onto "row" changes "i" but leaves "index" alone.
    if (replacement != searchName)
        ReplaceWholeWords(code, searchName, replacement);

    PutMember(editor, L"LineNum", Variant(static_cast<long>(caretLine)));
    PutMember(editor, L"Col", Variant(caretColumn));
    // The snippet goes in before the declarations. These are added higher up and push the caret's
    // line down, so in the opposite order the noted caretLine would point at the wrong line.
    ReplaceSelection(editor, SnippetAtCaret(code));

    // A variable of the function or a member of the class is not declared
    // again: a local of a member's name would hide the member.
    std::vector<std::string> knownNames = NamesOf(functionVariables);
    for (const std::string& name : NamesOf(memberVariables))
        knownNames.push_back(name);
    // Names from both lists count as declared. When all of the snippet's variables are known, the
    // function gets no declaration block.
    const std::vector<std::string> missing = UndeclaredVariables(declarations, knownNames);
    if (!missing.empty())
        InsertDeclarations(editor, openingLine ? openingLine : startLine, missing, caretLine);

    library_.os->RemoveFile(LibraryFolder() + "\\tmp.vkp");
    library_.os->RemoveFile(LibraryFolder() + "\\tmp.cpp");
}

// The declarations go on the line after the function's opening line; the
// caret stays on the line it was on.
void clsCodeBox::InsertDeclarations(DispatchDriver& editor, std::int32_t afterLine,
                                    const std::vector<std::string>& declarations, std::int32_t caretLine)
{
    const long line = afterLine + 1;
    CallMember(editor, L"SetSelection",
               {Variant(line), Variant(1L), Variant(line), Variant(kLineEnd), Variant(false)});
    const std::string lineText = AnsiOf(GetMember(editor, L"SelText"));
    ReplaceSelection(editor, DeclarationBlock(declarations) + lineText);
    // The block is the declarations and one empty line.
    const long insertedLines = static_cast<long>(declarations.size()) + 1;
    PutMember(editor, L"LineNum", Variant(static_cast<long>(caretLine) + insertedLines));
}

// Writes the scan text to a scratch source, has a separate parser read it, and takes the variables
// from the parser's class "Globals". The project's own tree is not touched.
std::vector<SnippetVariableChoice> clsCodeBox::FunctionVariables(const std::string& scanText)
{
    const std::string sourceFile = LibraryFolder() + "\\tmp.cpp";
    if (!library_.os->WriteFile(sourceFile, scanText))
        throw std::runtime_error("Can not write " + sourceFile);
    DispatchDriver parser;
    const HRESULT created = DispatchDriver::Create(L"CodeScan.TreeView", parser);
    if (FAILED(created))
        throw std::runtime_error("Can not create the parser CodeScan.TreeView");
    // Set before the project is created and the source added, because the classes are read
    // directly after the Add and the parse must be complete by then.
    PutMember(parser, L"AsyncLoad", Variant(false));
    CallMember(parser, L"NewProject", {AnsiArgument(LibraryFolder() + "\\tmp.vkp"), Variant(0L), Variant(0L)});
    DispatchDriver files = ObjectOf(GetMember(parser, L"files"));
    DispatchDriver file = ObjectOf(
        CallMember(files, L"Add", {AnsiArgument(sourceFile), Variant(static_cast<short>(kImplementationFile))}));
    // Without a parsed file no function variable is known, and the snippet's declarations are then
    // checked against the class members alone.
    if (!file.Object())
        return {};
    DispatchDriver globals = ObjectOf(CallMember(file, L"GetClass", {AnsiArgument("Globals")}));
    return globals.Object() ? VariablesOf(globals) : std::vector<SnippetVariableChoice>{};
}

std::vector<SnippetVariableChoice> clsCodeBox::MemberVariables(DispatchDriver& cls)
{
    const std::string className = AnsiOf(GetMember(cls, L"Name"));
    DispatchDriver tree(projectTree_);
    DispatchDriver files = ObjectOf(GetMember(tree, L"files"));
    const Variant definitionKind(static_cast<short>(kDefinitionFile));
    DispatchDriver file = ObjectOf(CallMember(files, L"FindClass_File", {AnsiArgument(className), definitionKind}));
    if (!file.Object())
        return {};
    DispatchDriver documents(documents_);
    DispatchDriver window;
    // The document manager may be null. The window then stays empty, and the definition is used as
    // the project tree holds it.
    if (documents.Object())
        window = ObjectOf(CallMember(documents, L"GetOpenFile", {GetMember(file, L"FileName")}));
    // An open definition file is reread from its editor, so members typed but not yet saved are
    // found as well.
    if (window.Object())
        CallMember(file, L"UpdateEmbeededFile", {GetMember(window, L"tBox")});
    DispatchDriver definition = ObjectOf(CallMember(file, L"GetClass", {AnsiArgument(className)}));
    return definition.Object() ? VariablesOf(definition) : std::vector<SnippetVariableChoice>{};
}

// Shared by the scratch parse and the class definition. The indexes start at 1, and an entry
// without an object is left out, so the list may be shorter than CountVars.
std::vector<SnippetVariableChoice> clsCodeBox::VariablesOf(DispatchDriver& cls)
{
    std::vector<SnippetVariableChoice> variables;
    const long count = NumberOf(GetMember(cls, L"CountVars"));
    for (long index = 1; index <= count; ++index) {
        DispatchDriver variable = ObjectOf(GetMember(cls, L"var", {Variant(index)}));
        if (variable.Object())
            variables.push_back({AnsiOf(GetMember(variable, L"Params")), AnsiOf(GetMember(variable, L"Name"))});
    }
    return variables;
}

} // namespace cbuilder::codegen
