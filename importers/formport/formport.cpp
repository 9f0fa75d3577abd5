// Formport: turns a Visual Basic form file into a designer form file.
//   formport <VB FRM file> <VELKAST Form output file> <VELKAST C++ class name>
// It parses the form into an intermediate XML file and hands that to the form
// converter. Everything it reports goes to the standard output; it ends with
// 0 on success and 2 on any failure (1 when the lexer's buffer cannot grow).
#include "FormConverter.h"
#include "TemporaryXmlFile.h"

#include "SideFile.h"
#include "VbFormParser.h"

#include "VelkApplication.h"

#include <fcntl.h>
#include <io.h>
#include <stdio.h>

#include <optional>
#include <string>

namespace {

const int ExitFailure = 2;
const int ExitLexerOverflow = 1;

int Usage()
{
    printf("Velkast VB Form Importer\n");
    printf("Usage:\n");
    printf("\tFORMPORT <VB FRM file> <VELKAST Form output file> <VELKAST C++ class name>\n");
    return ExitFailure;
}

// The in-process life of the application object: COM is initialised while
// it lasts.
class InProcessApplication
{
public:
    InProcessApplication() : m_app(new VelkApplication) { m_app->DllEntry(GetModuleHandleA(0), DLL_PROCESS_ATTACH); }
    ~InProcessApplication() { m_app->DllEntry(GetModuleHandleA(0), DLL_PROCESS_DETACH); }
    InProcessApplication(const InProcessApplication&) = delete;
    InProcessApplication& operator=(const InProcessApplication&) = delete;

private:
    VelkApplication* m_app;
};

// Text whose line ends are already CR LF, written without the text mode's
// translation, which would double the CR.
void PrintBytes(const std::string& text)
{
    fflush(stdout);
    const int mode = _setmode(_fileno(stdout), _O_BINARY);
    fwrite(text.data(), 1, text.size(), stdout);
    fflush(stdout);
    _setmode(_fileno(stdout), mode);
}

// Parses the form into the temporary file; false after the messages of a
// syntax error or of a file that cannot be written.
bool WriteIntermediateXml(const std::string& formText, const char* formPath, TemporaryXmlFile& xml)
{
    formport::SideFilesOnDisk sideFiles;
    const formport::ParseResult result =
        formport::ParseVbForm(formText, formport::FormFolder(formPath), sideFiles);
    if (!result.ok) {
        PrintBytes(result.errorReport);
        printf("Errors encountered; aborting import\n");
        return false;
    }
    if (!xml.WriteAndClose(result.xml)) {
        printf("Can't write to temp file - check your HD space\n");
        return false;
    }
    return true;
}

int Convert(const TemporaryXmlFile& xml, const char* formFile, const char* className)
{
    InProcessApplication application;
    FormConverter converter;
    if (!converter.Create()) {
        printf("Can't create component for creating VELKAST forms; avorting import process\n");
        return ExitFailure;
    }
    try {
        const VelkString error = converter.Convert(xml.Path(), className, formFile);
        if (error.length() > 0) {
            printf("Error while transforming to VELKAST form file:\n%s\n", static_cast<const char*>(error));
            return ExitFailure;
        }
        const VelkString warnings = converter.Warnings();
        if (warnings.length() > 0)
            printf("WARNING:\n%s\n", static_cast<const char*>(warnings));
    } catch (VelkCOMException* exception) {
        printf("Error while importing: 0x%X", static_cast<unsigned>(exception->m_scError));
        delete exception;
        return ExitFailure;
    }
    return 0;
}

int Import(const char* vbFile, const char* formFile, const char* className)
{
    const std::optional<std::string> formText = formport::ReadWholeFile(vbFile);
    if (!formText) {
        printf("Can't open '%s'\n", vbFile);
        return ExitFailure;
    }
    TemporaryXmlFile xml;
    if (!xml.Open()) {
        printf("Can't write to temp file - check your HD space\n");
        return ExitFailure;
    }
    try {
        if (!WriteIntermediateXml(*formText, vbFile, xml))
            return ExitFailure;
    } catch (const formport::LexBufferOverflow& overflow) {
        fprintf(stderr, "%s\n", overflow.what());
        return ExitLexerOverflow;
    }
    return Convert(xml, formFile, className);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    return Import(argv[1], argv[2], argc > 3 ? argv[3] : "");
}
