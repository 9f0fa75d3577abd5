// How a code window is set up for its file: the editor's language, the
// window's icon and whether the text is coloured, chosen by the file's kind
// in the project or by its extension.
#pragma once

#include <optional>
#include <string>

namespace velkast::documents {

// Project file kinds.
enum ProjectFileType : short { kImplementationFile = 1, kDefinitionFile = 2, kFormFile = 3, kOtherFile = 4 };

struct CodeWindowKind {
    // Whether the window's Init runs, with this project language.
    bool callInit = true;
    long language = 0;
    const char* icon = "FILE_IMPLEMENT";
    // False: the editor's SyntaxColoring and ChangeWords are switched off.
    bool colouring = true;
};

// A file of the project (its kind; none for a file the project does not
// know, which counts as an implementation source) in the project's language.
CodeWindowKind KindOfProjectFile(std::optional<short> fileType, long projectLanguage);

// Any file, by the text after the last "." anywhere in its name (the whole
// name when there is none), in any letter case.
CodeWindowKind KindOfExternalFile(const std::string& fileName);

// The editor's keyword list for a project language: C 0, Java 1, Basic 2,
// VBScript 5 and JScript 6 onto C/C++ 0, Java 1 and Basic 2.
short TranslateLanguage(long prjLang);

// "Line 3 Col 7", with " selection length 4 chars" for a selection within the line.
std::string CaretStatusText(long line, long col, long selectionLength);

}
