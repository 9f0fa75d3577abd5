// The names of a new form.
#include "NewFormNames.h"

#include "UtilsPaths.h"
#include "UtilsText.h"

#include <algorithm>
#include <cctype>

namespace cbuilder::codegen {

namespace {

// Derives, checks and applies the names of a form. ProposedNewFormNames makes a set of names from
// a class name, NewFormFileName reduces typed text to a bare file name or rejects it, and
// ReplaceFormPlaceholders puts the names into template text. The functions share no state.
bool IsFileNameCharacter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 && (std::isalnum(byte) || c == '_' || c == '-' || c == '.');
}

bool SameFolder(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

NewFormNames ProposedNewFormNames(const std::string& formClass)
{
    return {formClass, formClass + ".cpp", formClass + ".h", formClass + ".form"};
}

std::string ReplaceFormPlaceholders(std::string text, const NewFormNames& names)
{
    // Each pass works on the result of the one before, so a name that itself contained a later
    // placeholder would have it replaced too.
    Replace(text, "%frmName%", names.formClass);
    Replace(text, "%frmHFile%", names.formDefinition);
    Replace(text, "%frmCPPFile%", names.formImplementation);
    Replace(text, "%frmFORMFile%", names.formFile);
    Replace(text, "%appName%", names.formClass);
    return text;
}

std::string SideFileOfForm(const std::string& projectFolder, const std::string& formFile)
{
    return projectFolder + ExtractFilename(formFile, true) + ".dtx";
}

std::optional<std::string> NewFormFileName(std::string_view text, std::string_view projectFolder)
{
    std::string name(text);
    const std::size_t lastSeparator = text.find_last_of("\\/");
    if (lastSeparator != std::string_view::npos) {
        // The cut keeps the separator, so "C:\P\a.h" compares "C:\P\" with the project folder.
        // Letter case is ignored, but "/" and "\" count as different.
        if (!SameFolder(text.substr(0, lastSeparator + 1), projectFolder))
            return std::nullopt;
        name = text.substr(lastSeparator + 1);
    }
    // all_of is true for an empty name, hence the separate test. A name such as ".." passes the
    // character check and is stopped by the last condition.
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsFileNameCharacter) ||
        name.find_first_not_of('.') == std::string::npos)
        return std::nullopt;
    return name;
}

} // namespace cbuilder::codegen
