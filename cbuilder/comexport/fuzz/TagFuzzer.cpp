// Fuzzes the reader of COM export tags and the checks of what a tag brings:
// a tag whose four text fields are all there is written back to the text it
// was read as (the instancing as its number), and a GUID the check lets
// through is one the type library writer can read.
#include "MemorySystem.h"

#include "ComExportNameCheck.h"
#include "ComExportTag.h"
#include "TextFileBuffer.h"
#include "clsOLEClass.h"

#include "scanrep/core/GuidText.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static cbuilder::fuzzing::MemorySystem os;
    static cbuilder::TextFileBuffer file(os);

    const std::string userData = "@@" + std::string(reinterpret_cast<const char*>(data), size);
    const cbuilder::comexport::ComExportTag tag = cbuilder::comexport::ReadComExportTag(file, userData, "CClass");
    const std::string written = cbuilder::comexport::MakeComExportTag(tag);
    if (!tag.OutGUID.empty() && !tag.SinkGUID.empty() && !tag.ClassGUID.empty()) {
        const cbuilder::comexport::ComExportTag again = cbuilder::comexport::ReadComExportTag(file, written, "CClass");
        if (again.ExternName != tag.ExternName || again.OutGUID != tag.OutGUID || again.SinkGUID != tag.SinkGUID ||
            again.ClassGUID != tag.ClassGUID || again.Scope != tag.Scope)
            std::abort();
    }
    for (const std::string* guid : {&tag.OutGUID, &tag.SinkGUID, &tag.ClassGUID})
        if (cbuilder::comexport::IsGuidInitializerText(*guid) && !scanrep::ParseGuidInitializer(*guid))
            std::abort();
    cbuilder::comexport::IsProgIDText(tag.ExternName);
    return 0;
}
