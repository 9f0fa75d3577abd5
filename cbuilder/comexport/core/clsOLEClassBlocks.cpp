// The generated blocks of an exported class: the dual interface block and the
// dispatch-id enumeration in its header, the interface implementation block
// in its implementation file.
#include "clsOLEClass.h"

#include "DispIdAnswer.h"

#include "EditedDocument.h"
#include "LibraryState.h"
#include "ProjectModel.h"
#include "UtilsEditor.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace cbuilder::comexport {

namespace {

constexpr char kLineEnd[] = "\r\n";
// Column values that select whole lines.
constexpr std::int32_t kLineStart = -1;
constexpr std::int32_t kFirstColumn = 1;
constexpr std::int32_t kLineEndColumn = 8191;

// "get_" for a property get, "set_" for a put, nothing for a method.
std::string InterfacePrefix(const clsOLEMEthod& method)
{
    if (method.PropGet())
        return "get_";
    if (method.PropSet())
        return "set_";
    return {};
}

// The guid text becomes the initializer of a CLSID, so it must be in C initializer form;
// ReplaceMalformedGUIDs brings the class's GUIDs into that form while they are gathered. The
// static in the written function keeps the returned reference valid after the call.
std::string IdentifierFunction(const std::string& className, const char* function, const std::string& guid)
{
    return "CLSID const& " + className + "::" + function + "()\r\n{\r\nstatic CLSID const clsid = " + guid +
           ";\r\n\treturn clsid;\r\n}\r\n";
}

// The lines of the first occurrences, in that order, of two whole words from
// the text's start; 0 for one not found.
struct BlockBounds {
    // Editor lines count from 1, so 0 can stand for a word that was not found.
    std::int32_t start = 0;
    std::int32_t end = 0;
    bool Found() const { return start > 0 && end > 0; }
};

// Moves the caret, so RememberCaret has to run before it. A start word without an end word still
// leaves its line in start, which UpdateDefinitionFile uses as the place for the enumeration.
BlockBounds FindBlock(Editor& editor, const std::string& startWord, const std::string& endWord)
{
    BlockBounds bounds;
    editor.GotoLine(1);
    if (editor.Find(startWord, true, true, true))
        bounds.start = editor.LineNum();
    if (editor.Find(endWord, true, true, true))
        bounds.end = editor.LineNum();
    return bounds;
}

// Puts the block text in place of the lines the bounds hold; the file is saved
// only when its text changed.
void ReplaceBlock(Editor& editor, const BlockBounds& bounds, const std::string& text)
{
    // Both marker lines are inside the selection, so the text has to bring its own first and last
    // marker.
    editor.SetSelection(bounds.start, kLineStart, bounds.end, kLineEndColumn, false);
    if (ReplaceTextBoxSelection(text, editor))
        editor.Save();
}

// Where the caret of a shown editor stood, to be put back after the edits.
struct CaretPlace {
    bool remembered = false;
    std::int32_t line = 0;
    std::int32_t column = 0;
};

// Gives an unremembered place when the file has no open window or a hidden one; RestoreCaret then
// does nothing.
CaretPlace RememberCaret(LibraryState& library, const std::string& fileName, Editor& editor)
{
    std::unique_ptr<CodeWindow> window = library.documents->GetOpenFile(fileName);
    if (!window || !window->Visible())
        return {};
    return {true, editor.LineNum(), editor.Col()};
}

void RestoreCaret(Editor& editor, const CaretPlace& place, bool withColumn)
{
    if (!place.remembered)
        return;
    // The line number is put back, not the text: when a block was inserted above, the caret stands
    // on whatever now has that number.
    editor.SetLineNum(place.line);
    if (withColumn)
        editor.SetCol(place.column);
}

} // namespace

// A property get Title is declared as get_Title, its put as set_Title, a plain method under its
// own name. Events are left out because they belong to the event interface, which MakeTLib
// describes. The last line has no line end; the caller adds one when it inserts the block.
std::string clsOLEClass::MakeDefinitionText__() const
{
    std::string text = "\tMAKE_DUAL_INTERFACE(" + Name + "," + ExternName + ")" + kLineEnd;
    for (const KeyedMethod& entry : m_methods) {
        const clsOLEMEthod& method = entry.method;
        if (method.IsEventProc())
            continue;
        text += "\t\tCOM_METHOD(" + method.OriginalRetType + "," + InterfacePrefix(method) + method.Name + ")" +
                method.MakeMethodParamList() + ";" + kLineEnd;
    }
    return text + "\tEND_DUAL_INTERFACE(" + Name + "," + ExternName + ")";
}

// Events are listed here too, unlike in the interface block. The ids must be assigned before this
// runs.
std::string clsOLEClass::MakeDISPIDEnum__() const
{
    std::string text = std::string("\tenum enumDISPIDs {") + kLineEnd;
    for (const KeyedMethod& entry : m_methods) {
        const clsOLEMEthod& method = entry.method;
        // A get and a put of one name need different enumerators, or the enumeration would not
        // compile: Title gives DISPID_PROPGET_Title and DISPID_Title, both with the shared id,
        // such as 0x60020000.
        text += std::string("\t\t") + (method.PropGet() ? "DISPID_PROPGET_" : "DISPID_") + method.Name + " = 0x" +
                HexDispId(method.m_dispid) + "," + kLineEnd;
    }
    return text + "\t};" + kLineEnd;
}

// Writes one forwarding function per interface member. For class Doc exported as Document, the get
// of Title becomes Doc::XDocument::get_Title, whose body calls pThis->Title: the prefix exists
// only in the interface, not in the class itself. The functions must match the members that
// MakeDefinitionText__ declares, so both skip events.
std::string clsOLEClass::MakeImplementationText__() const
{
    std::string text = std::string("IMPLEMENT_DUAL_INTERFACE") + kLineEnd;
    for (const KeyedMethod& entry : m_methods) {
        const clsOLEMEthod& method = entry.method;
        if (method.IsEventProc())
            continue;
        text += method.OriginalRetType + " __stdcall " + Name + "::X" + ExternName + "::" + InterfacePrefix(method) +
                method.Name + method.MakeMethodParamList() + kLineEnd;
        text += std::string("{") + kLineEnd;
        text += "\tMAKE_THIS_POINTER(" + Name + "," + ExternName + ")" + kLineEnd;
        // Only a return type spelled exactly "void" drops the return statement.
        text += std::string(method.OriginalRetType == "void" ? "\tpThis->" : "\treturn pThis->") + method.Name +
                method.MakeCallParamList() + ";" + kLineEnd;
        text += std::string("}") + kLineEnd;
    }
    // The same three GUIDs that MakeTLib gives the interface, the coclass and the event interface.
    // The sink function is written even when the class has no events.
    text += IdentifierFunction(Name, "GetCLSID", OutGUID);
    text += IdentifierFunction(Name, "GetCoCLSID", ClassGUID);
    text += IdentifierFunction(Name, "GetSinkCLSID", SinkGUID);
    return text + "END_IMPLEMENT_DUAL_INTERFACE";
}

// With no members the result is the largest int32, not a line, so the caller must choose another
// place in that case.
std::int32_t clsOLEClass::FirstExportedLine() const
{
    std::int32_t line = std::numeric_limits<std::int32_t>::max();
    for (const KeyedMethod& entry : m_methods)
        line = std::min(line, entry.method.fnLine);
    return line;
}

void clsOLEClass::UpdateDefinitionFile()
{
    // Made before the document is opened, and changed below only when a "public:" line has to go
    // in front of it.
    std::string blockText = MakeDefinitionText__();
    EditedDocument document(library_, fileDef.get());
    Editor* editor = document.editor();
    if (!editor)
        return;
    const CaretPlace caret = RememberCaret(library_, fileDef->FileName(), *editor);

    std::int32_t blockLine = 0;
    const BlockBounds block = FindBlock(*editor, "MAKE_DUAL_INTERFACE", "END_DUAL_INTERFACE");
    if (block.Found()) {
        ReplaceBlock(*editor, block, blockText);
        blockLine = block.start;
    } else {
        // The block goes just before the first exported declaration, or where
        // a public member would go (under a new "public:" when there is none).
        blockLine = FirstExportedLine();
        if (m_methods.empty()) {
            std::unique_ptr<ClassObject> classObject = fileDef->GetClass(Name);
            blockLine = classObject ? FindPlaceForDeclaration(*classObject, 1, false) : 1;
            if (blockLine < 0) {
                blockLine = std::abs(blockLine);
                blockText = "public:" + std::string(kLineEnd) + blockText;
            }
        }
        // Inserting means replacing the line with the block followed by the line's own text, which
        // moves down unchanged.
        editor->SetSelection(blockLine, kLineStart, blockLine, kLineEndColumn, false);
        editor->SetSelText(blockText + kLineEnd + editor->SelText());
        editor->Save();
    }

    const std::string enumText = MakeDISPIDEnum__();
    // Searched only now, because writing the interface block may have moved the lines below it.
    // The first "};" found after the start word counts as the end.
    const BlockBounds enumeration = FindBlock(*editor, "enum enumDISPIDs", "};");
    if (enumeration.Found()) {
        ReplaceBlock(*editor, enumeration, enumText);
    } else {
        // Without a complete enumeration, it goes above a lone start word, or else above the
        // interface block written or found before.
        const std::int32_t line = enumeration.start > 0 ? enumeration.start : blockLine;
        editor->SetSelection(line, kFirstColumn, line, kLineEndColumn, false);
        // The enumeration text ends with its own line end, so the old line follows directly.
        editor->SetSelText(enumText + editor->SelText());
        editor->Save();
    }
    RestoreCaret(*editor, caret, true);
}

void clsOLEClass::UpdateImplementationFile()
{
    const std::string blockText = MakeImplementationText__();
    EditedDocument document(library_, fileImpl.get());
    Editor* editor = document.editor();
    if (!editor)
        return;
    const CaretPlace caret = RememberCaret(library_, fileImpl->FileName(), *editor);
    // The start word is also the tail of the end word, so only a whole-word search keeps the two
    // markers apart.
    const BlockBounds block = FindBlock(*editor, "IMPLEMENT_DUAL_INTERFACE", "END_IMPLEMENT_DUAL_INTERFACE");
    if (block.Found()) {
        // A new block needs at least one member and a class that the model knows in an
        // implementation file; otherwise the file stays as it is.
        ReplaceBlock(*editor, block, blockText);
    } else if (!m_methods.empty() && library_.projectTree->files().FindClass(Name, FILETYPE_IMPLEMENTATION)) {
        // After the line the caret stands on once the searches failed.
        const std::int32_t line = editor->LineNum();
        // The line's own text comes first here, so the block lands below it, not above as in the
        // header.
        editor->SetSelection(line, kLineStart, line, kLineEndColumn, false);
        editor->SetSelText(editor->SelText() + kLineEnd + blockText + kLineEnd);
        editor->Save();
    }
    RestoreCaret(*editor, caret, false);
}

} // namespace cbuilder::comexport
