// Fuzzes the reader of marked declarations: the input's first line is a
// member's name, the rest a header, read from memory. The member is read
// from each of the header's first lines; one read is a member of a known
// kind whose parameters each have a type and a name starting with a letter,
// and whose texts are whole lists.
#include "MemorySystem.h"

#include "BuilderStrings.h"
#include "TextFileBuffer.h"
#include "clsOLEMEthod.h"
#include "clsOLEParams.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr std::int32_t kLinesRead = 48;

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void CheckParams(const cbuilder::comexport::clsOLEMEthod& member)
{
    for (std::int32_t i = 1; i <= member.CountParams(); ++i) {
        const cbuilder::comexport::OLEParam& param = member.Param(i);
        if (param.Name.empty() || !IsAsciiLetter(param.Name.front()) || param.VTType.empty())
            std::abort();
    }
    const std::string list = member.MakeMethodParamList();
    const std::string calls = member.MakeCallParamList();
    const std::string firing = member.MakeEventImplementation();
    if (list.front() != '(' || list.back() != ')' || calls.front() != '(' || calls.back() != ')' ||
        firing.size() < 2 || firing.compare(firing.size() - 2, 2, "\r\n") != 0)
        std::abort();
}

void CheckMember(const cbuilder::comexport::clsOLEMEthod& member)
{
    if (member.Kind < cbuilder::comexport::KIND_METHOD || member.Kind > cbuilder::comexport::KIND_EVENT)
        std::abort();
    CheckParams(member);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const cbuilder::comexport::clsOLEParams types(cbuilder::comexport::testing::BuilderString);
    static cbuilder::fuzzing::MemorySystem os;
    static cbuilder::TextFileBuffer file(os);

    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t nameEnd = input.find('\n');
    if (nameEnd == std::string::npos)
        return 0;
    os.files["Z:\\header.h"] = input.substr(nameEnd + 1);
    file.Load("Z:\\header.h");
    for (std::int32_t line = 1; line <= kLinesRead; ++line) {
        cbuilder::comexport::clsOLEMEthod member(types);
        member.Name = input.substr(0, nameEnd);
        member.fnLine = line;
        if (member.LoadMethodData(file))
            CheckMember(member);
        member.IsMarkedDeclaration(file);
    }
    cbuilder::comexport::clsOLEMEthod whole(types);
    whole.Name = "x";
    if (whole.ExtractParams(file, input))
        CheckParams(whole);
    return 0;
}
