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
// transform's text, and whether a failed transform shows the error's
// description in a box of its own, titled "Transform", with no owner.
struct XMLDriverSetting
{
    velkast::xml::UnescapePasses passes;
    BOOL bShowTransformError;
};

// The import tool's: every pass, no box.
extern const XMLDriverSetting ImportToolXMLSetting;
// The type-library importer's: the entities only, and the box.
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
    XMLDriverSetting m_setting;
};

#endif
