// The import: the library's XML in a temporary file, the XMLCreated event,
// then each style sheet over the document, its result written to its
// output file.
#include "Importer.h"

#include "OutputFile.h"
#include "TypeLibFile.h"
#include "Utf8Text.h"
#include "XMLDocumentDriver.h"

namespace {

// The import's temporary file, "XML_" and a unique number in the system's
// temporary folder, created at once; it is gone when the import ends,
// whatever its end. GetTempFileName would keep only "XML" of the prefix.
class TemporaryXMLFile
{
public:
    TemporaryXMLFile()
    {
        m_szPath[0] = 0;
        char folder[2048];
        const DWORD length = GetTempPathA(sizeof(folder), folder);
        if (length == 0 || length >= sizeof(folder) - 32)
            return;
        static LONG s_nCount = 0;
        for (int attempt = 0; attempt < 1000; ++attempt) {
            const unsigned number =
                GetCurrentProcessId() * 65536u + static_cast<unsigned>(InterlockedIncrement(&s_nCount));
            wsprintfA(m_szPath, "%sXML_%X.tmp", folder, number);
            const HANDLE hFile = CreateFileA(m_szPath, GENERIC_WRITE, 0, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, 0);
            if (hFile != INVALID_HANDLE_VALUE) {
                CloseHandle(hFile);
                return;
            }
            if (GetLastError() != ERROR_FILE_EXISTS)
                break;
        }
        m_szPath[0] = 0;
    }
    ~TemporaryXMLFile()
    {
        if (m_szPath[0])
            DeleteFileA(m_szPath);
    }
    const char* Path() const { return m_szPath; }

private:
    TemporaryXMLFile(const TemporaryXMLFile&);
    TemporaryXMLFile& operator=(const TemporaryXMLFile&);
    char m_szPath[2048 + 32];
};

} // namespace

VARIANT_BOOL CImporter::Import(const char* pszServerFile, const char* pszClassPrefix, const CLSID* pCoclass)
{
    m_strLibName = "";
    TemporaryXMLFile xmlFile;
    XMLDocumentDriver document(TypeLibImporterXMLSetting);
    XMLDocumentDriver sheet(TypeLibImporterXMLSetting);
    if (!document.IsCreated() || !sheet.IsCreated())
        return Fail("Can't create XML parser object");

    velkast::libsift::WalkOptions options;
    options.classPrefix = pszClassPrefix;
    options.importDualInterfaces = m_bImportDualInterfaces != 0;
    options.lateBinding = m_bLateBinding;
    const velkast::libsift::TypeLibWalkResult walk =
        velkast::libsift::WalkTypeLibFile(pszServerFile, xmlFile.Path(), options, pCoclass);
    if (!walk.walked)
        return Fail(walk.errorText.c_str());

    XMLCreated(xmlFile.Path());
    m_strLibName = velkast::libsift::AnsiFromUtf8(walk.libraryName).c_str();
    if (!document.Load(xmlFile.Path()))
        return Fail("Unknown error (1)");

    for (const velkast::libsift::TransformStep& step : velkast::libsift::TransformSteps(m_transforms, m_outputs)) {
        if (!sheet.Load(step.sheet.c_str()))
            return Fail(VelkString("Can't load ", step.sheet.c_str()) + " template, aborting");
        VelkString text;
        if (!document.Transform(text, sheet))
            return Fail("Error while transforming type lib into H file");
        // An output that cannot be written fails the import: the caller
        // would otherwise go on with a file that does not exist.
        if (!step.output.empty() && !WriteOutputFile(step.output.c_str(), text, text.length()))
            return Fail(VelkString("Can't create output file ", step.output.c_str()));
    }
    return 1;
}

// The sinks are called here, inside the import, and may rewrite the file.
// A sink that raises an exception ends the calls to the sinks, not the
// import.
void CImporter::XMLCreated(const char* pszXMLFile)
{
    static BYTE parms[] = {VT_BSTR, 0};
    try {
        FireEvent(DISPID_XMLCreated, DISPATCH_METHOD, VT_EMPTY, NULL, parms,
                  VelkBSTRFromAnsi(pszXMLFile, lstrlenA(pszXMLFile)));
    } catch (VelkCOMException* pError) {
        delete pError;
    }
}
