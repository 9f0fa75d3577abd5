// ExportSink: where the export's messages and the files it writes go. The
// program shows the messages from its string table (ShowTableMessage) and
// adds the files to the IDE's project (AddFileToProject); the tests record
// them.
#ifndef EXPORTSINK_H
#define EXPORTSINK_H

#include <windows.h>

// The string-table messages of the style-sheet step.
enum ExportMessage {
    MessageNoXmlComponent = 22, // "Can not create XML component. ..."
    MessageXmlLoadFailed = 23,  // "Error while loading XML file. ..."
    MessageTransformFailed = 29, // "Error while exporting resource. ..."
    MessageCannotWrite = 30,    // "Cant't open file '%s' for writing. ..."
};

// The kinds of files added to the project.
enum ProjectFileKind {
    FileKindImplementation = 1,
    FileKindDefinition = 2,
    FileKindForm = 3,
};

class ExportSink
{
public:
    virtual ~ExportSink() {}
    // A message with its text argument, 0 for a message without one.
    virtual void ShowMessage(UINT messageId, const char* pszArgument) = 0;
    virtual void AddFileToProject(const char* pszPath, int nKind) = 0;
};

#endif
