// XMLDocumentDriver: one document of the system's XML component
// ("Microsoft.XMLDOM.1.0"), driven late-bound: loaded from a file, and
// transformed with a style sheet held by another driver, the transform's
// text repaired for use as plain source text. COM errors never leave it:
// a failed call answers FALSE and the caller chooses the message.
#ifndef XMLDOCUMENTDRIVER_H
#define XMLDOCUMENTDRIVER_H

#include <velkast.h>

#include "TransformTextUnescape.h"

// What a user of the driver sets apart: which repair passes run over the
// transform's text, whether a failed transform shows the error's
// description in a box of its own, titled "Transform", with no owner, and
// how a file is loaded: by its "file://" URL, or as the file's bytes handed
// over whole. The component reads the bytes as it reads the file, its
// encoding taken from them; Wine's msxml3 takes a file by URL in a time that
// grows with the square of its size, and the type-library importer's
// documents run to megabytes.
struct XMLDriverSetting
{
    velkast::xml::UnescapePasses passes;
    BOOL bShowTransformError;
    BOOL bLoadFileBytes;
};

// The import tool's: every pass, no box, by URL.
extern const XMLDriverSetting ImportToolXMLSetting;
// The type-library importer's: the entities only, the box, the file's bytes.
extern const XMLDriverSetting TypeLibImporterXMLSetting;

class XMLDocumentDriver : public VelkDispatchDriver
{
public:
    explicit XMLDocumentDriver(const XMLDriverSetting& setting = ImportToolXMLSetting);

    // TRUE when the document exists; callers test it before any other call.
    BOOL IsCreated() const;
    // Loads the file at the path, synchronously.
    BOOL Load(const char* pszPath);
    // Transforms this document with the style sheet's; result gets the
    // repaired text, or "" when the transform fails.
    BOOL Transform(VelkString& result, XMLDocumentDriver& styleSheet);

private:
    BOOL LoadFrom(const BYTE* parameterTypes, ...);

    XMLDriverSetting m_setting;
};

#endif
