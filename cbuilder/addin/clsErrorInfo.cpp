// A parse error of the COM export.
#include "clsErrorInfo.h"

#include "AddinLibrary.h"

#include "UtilsPaths.h"

namespace cbuilder::addin {

void clsErrorInfo::Clear()
{
    Text.clear();
    file.clear();
    Line = -1;
}

void clsErrorInfo::PrintError() const
{
    const std::string line = ExtractFilename(file, false) + ":" + std::to_string(Line) + " - " + Text;
    win::CallMember(Library().documents, L"PrintOutput", {win::AnsiArgument(line)});
}

} // namespace cbuilder::addin
