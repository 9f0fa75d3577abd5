// The checks of what the COM export takes from the project and its settings.
#include "ComExportNameCheck.h"

#include "LegalCppName.h"
#include "clsOLEClass.h"

#include "scanrep/core/GuidText.h"

#include <algorithm>

namespace cbuilder::comexport {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

// A bad name adds a line and stops nothing, so the caller can go on and gather the problems of a
// whole class in one pass.
void CheckName(std::vector<std::string>& problems, const std::string& owner, const std::string& what,
               const std::string& name)
{
    if (!velkast::codegen::IsLegalCppName(name))
        problems.push_back(owner + ": " + what + " " + Quoted(name) + " is not a legal C++ name");
}

void CheckGuid(std::vector<std::string>& problems, const std::string& owner, const std::string& what,
               const std::string& guid)
{
    if (!IsGuidInitializerText(guid))
        problems.push_back(owner + ": " + what + " " + Quoted(guid) + " is not a GUID in C initializer form");
}

} // namespace

// The parse must succeed before the braces are looked up, because the search below relies on both
// being there.
bool IsGuidInitializerText(std::string_view text)
{
    if (!scanrep::ParseGuidInitializer(text))
        return false;
    // The initializer holds exactly two closing braces; only blanks may follow
    // the second.
    const std::size_t first = text.find('}');
    const std::size_t second = text.find('}', first + 1);
    // An initializer that ends at its second brace leaves an empty rest, which all_of accepts; one
    // followed by " x" is refused because of the x.
    const std::string_view rest = text.substr(second + 1);
    return std::all_of(rest.begin(), rest.end(), IsBlank);
}

bool IsProgIDText(std::string_view text)
{
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        // For "Acme.Abacus" the first pass checks "Acme" and the second starts at 5 and checks
        // "Abacus". Without a further dot the length is larger than what is left, and substr cuts
        // it to the end of the text. Two dots in a row, or one at either end, hand an empty piece
        // to the same name check.
        if (!velkast::codegen::IsLegalCppName(text.substr(start, dot - start)))
            return false;
        if (dot == std::string_view::npos)
            return true;
        start = dot + 1;
    }
}

bool IsQuotableFileName(std::string_view text)
{
    // The cast matters where char is signed: a byte of 128 or more would be negative there, count
    // as less than 32 and make a name with such letters fail. An empty name passes.
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return c == '"' || static_cast<unsigned char>(c) < 32 || c == 127; });
}

// The lines come in a fixed order: the class's two names, its three GUIDs, then each member
// followed by its parameters. An empty result means that the class passed.
std::vector<std::string> ClassProblems(const clsOLEClass& cls)
{
    std::vector<std::string> problems;
    const std::string owner = "Class " + cls.Name;
    CheckName(problems, owner, "class name", cls.Name);
    CheckName(problems, owner, "external name", cls.ExternName);
    CheckGuid(problems, owner, "dispatch GUID", cls.OutGUID);
    CheckGuid(problems, owner, "event GUID", cls.SinkGUID);
    CheckGuid(problems, owner, "coclass GUID", cls.ClassGUID);
    for (const clsOLEClass::KeyedMethod& entry : cls.m_methods) {
        const clsOLEMEthod& method = entry.method;
        CheckName(problems, owner, "member", method.Name);
        // Parameters are numbered from 1 to CountParams inclusive.
        for (std::int32_t i = 1; i <= method.CountParams(); ++i)
            CheckName(problems, owner, "parameter of " + method.Name, method.ParamName(i));
    }
    return problems;
}

std::vector<std::string> SettingProblems(const std::string& progId, const std::string& appGuid)
{
    std::vector<std::string> problems;
    if (!IsProgIDText(progId))
        problems.push_back("[TLB_File] ProgID: " + Quoted(progId) + " is not a list of C++ names joined by '.'");
    // This check runs even when the ProgID failed, so both settings can be reported together.
    CheckGuid(problems, "[COM] AppGUID", "the application GUID", appGuid);
    return problems;
}

std::string TLBFileProblem(const std::string& tlbFile)
{
    // The empty string stands for no problem, so callers must test the result for text.
    if (IsQuotableFileName(tlbFile))
        return {};
    return "[TLB_File] TLBFile: " + Quoted(tlbFile) + " holds a double quote or a control character";
}

} // namespace cbuilder::comexport
