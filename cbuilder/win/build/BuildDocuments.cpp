// The document manager of the build commands, called by name.
#include "BuildDocuments.h"

namespace cbuilder::win {

// Forwards the build commands to the IDE's document manager by member name; the names are resolved
// at run time, so a wrong one shows up only when its call is made.
void BuildDocuments::PrintOutput(const std::string& line)
{
    CallMember(documents_, L"PrintOutput", {AnsiArgument(line)});
}

void BuildDocuments::ShowOutputWindow()
{
    CallMember(documents_, L"ShowOutputWindow");
}

void BuildDocuments::HideOutputWindow()
{
    CallMember(documents_, L"HideOutputWindow");
}

void BuildDocuments::ClearOutputWindow()
{
    CallMember(documents_, L"ClearOutputWindow");
}

void BuildDocuments::SaveAllFiles()
{
    CallMember(documents_, L"SaveAllFiles");
}

DispatchDriver BuildDocuments::GetTopFile()
{
    // The returned variant is turned into a driver, so callers go on calling the file by name.
    return ObjectOf(CallMember(documents_, L"GetTopFile"));
}

DispatchDriver BuildDocuments::GetOpenFile(const std::string& fileName)
{
    return ObjectOf(CallMember(documents_, L"GetOpenFile", {AnsiArgument(fileName)}));
}

} // namespace cbuilder::win
