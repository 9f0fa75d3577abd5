// TemporaryXmlFile: the file that carries the intermediate XML from the
// parser to the converter: a unique "RC_" file of the system's temporary
// folder, which the naming call creates. It is deleted when the object goes,
// so no failure leaves it behind once it exists.
#ifndef TEMPORARYXMLFILE_H
#define TEMPORARYXMLFILE_H

#include <windows.h>

#include <stdio.h>
#include <string>

class TemporaryXmlFile
{
public:
    TemporaryXmlFile() = default;
    ~TemporaryXmlFile();
    TemporaryXmlFile(const TemporaryXmlFile&) = delete;
    TemporaryXmlFile& operator=(const TemporaryXmlFile&) = delete;

    // Makes the file and opens it for writing; FALSE when either fails.
    BOOL Open();
    // Writes the whole text and closes the file; FALSE when it could not be
    // written whole.
    BOOL WriteAndClose(const std::string& text);
    const char* Path() const { return m_path; }

private:
    char m_path[MAX_PATH] = {};
    BOOL m_created = FALSE;
    FILE* m_file = nullptr;
};

#endif
