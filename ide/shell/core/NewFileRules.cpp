// The kinds of new file, their completed names and the empty form.
#include "NewFileRules.h"

#include "PathHelpers.h"

namespace velkast::shell {

// Keeps the new-file kinds in a static table, finds one by tag, and builds the name and text a new
// file starts with. Pointers from NewFileKindOf lead into that table and stay valid while the
// program runs.
const std::vector<NewFileKind>& NewFileKinds()
{
    static const std::vector<NewFileKind> kinds{
        {1, "C++ file", 1, "CPP", false, 1}, {2, "H file", 2, "H", false, 2},     {3, "Form file", 3, "FORM", true, 3},
        {4, "VB file", 1, "BAS", false, 1},  {5, "JAVA file", 1, "JAVA", false, 1}, {6, "Text file", 4, "TXT", false, 4}};
    return kinds;
}

const NewFileKind* NewFileKindOf(int tag)
{
    for (const NewFileKind& kind : NewFileKinds()) {
        if (kind.tag == tag)
            return &kind;
    }
    return nullptr;
}

std::string CompleteNewFileName(const std::string& FileName, const std::string& defExt)
{
    // Only the extracted name is tested, but the whole FileName is returned, so the folder is
    // kept.
    if (ExtractFilename(FileName, false).find('.') != std::string::npos)
        return FileName;
    return FileName + "." + defExt;
}

std::string EmptyFormFileText(const std::string& FileName)
{
    // The null entry marks the place of the "(Name) = " line, which the loop fills in.
    const char* const lines[] = {"BeginForm Form", nullptr, "(Left)=0", "(Top)=0", "(Width)=50", "(Height)=50",
                                 "EndForm"};
    std::string text;
    for (const char* line : lines)
        text += (line ? std::string(line) : "(Name) = " + ExtractFilename(FileName, true)) + "\r\n";
    return text;
}

}
