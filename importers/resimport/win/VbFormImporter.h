// VbFormImporter: a Visual Basic form converted by Formport (formport.exe in
// the tool's folder) into the IDE's form file, the dialog XML that tells
// the C++ style sheets the class and its files, and the form's code
// appended to the generated implementation file as comments.
#ifndef VBFORMIMPORTER_H
#define VBFORMIMPORTER_H

#include <string>

class VbFormImporter
{
public:
    // Runs Formport on the form and writes the dialog XML into a temporary
    // file; its name, or "" on failure (after showing Formport's output in
    // the CompileResult window when Formport ran and failed).
    std::string ConvertForm(const char* pszVbFile, const char* pszClassName, const char* pszImplementationFile,
                            const char* pszDefinitionFile, const char* pszFormFile, const char* pszBaseClass);
    // Appends the form's lines after the first nProgramLine to the
    // implementation file as a comment block.
    void AppendVbCode(const char* pszVbFile, const char* pszImplementationFile, int nProgramLine);
};

#endif
