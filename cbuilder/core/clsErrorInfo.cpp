// A reading error of the COM export.
#include "clsErrorInfo.h"

#include "DocumentManager.h"
#include "UtilsPaths.h"

namespace cbuilder {

void clsErrorInfo::Clear()
{
    Text.clear();
    file.clear();
    Line = -1;
}

void clsErrorInfo::PrintError(DocumentManager& documents) const
{
    documents.PrintOutput(ExtractFilename(file, false) + ":" + std::to_string(Line) + " - " + Text);
}

} // namespace cbuilder
