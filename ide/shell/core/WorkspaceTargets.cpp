// The workspace window's class-menu entries, open target and moved names.
#include "WorkspaceTargets.h"

#include "PathHelpers.h"

#include <cstdlib>

namespace velkast::shell {

namespace {

// Works out menu entries and open targets for the nodes of the workspace tree, keeping nothing
// between calls. Each entry pairs a file's bare name with a Tag; MakeGotoTag joins path and line
// with this mark and ParseGotoTag splits at it, so both must use the same one. MemberNodeEntries
// walks the project model and also chooses the open target, which ClassNodeEntries leaves empty.
constexpr char kLineMark[] = "!!";

GotoEntry EntryFor(const std::string& path, std::optional<long> line)
{
    return {ExtractFilename(path, false), MakeGotoTag(path, line)};
}

}

std::string MakeGotoTag(const std::string& path, std::optional<long> line)
{
    return line ? path + kLineMark + std::to_string(*line) : path;
}

GotoPlace ParseGotoTag(const std::string& tag)
{
    const size_t mark = tag.find(kLineMark);
    if (mark == std::string::npos)
        return {tag, 1};
    // The number is read as far as it goes, as a whole number.
    const std::string number = tag.substr(mark + 2);
    // strtol stops at the first character that is no digit, so "12x" gives 12; with no digits
    // after the mark the line is 0, not the default 1.
    return {tag.substr(0, mark), std::strtol(number.c_str(), nullptr, 10)};
}

ClassMenuEntries ClassNodeEntries(const std::optional<std::string>& implementation,
                                  const std::optional<std::string>& definition)
{
    ClassMenuEntries result;
    if (implementation)
        result.entries[0] = EntryFor(*implementation, std::nullopt);
    else if (definition)
        result.entries[0] = EntryFor(*definition, std::nullopt);
    if (implementation && definition)
        result.entries[1] = EntryFor(*definition, std::nullopt);
    return result;
}

ClassMenuEntries MemberNodeEntries(ProjectModelWalk& model, const std::string& className, const std::string& key,
                                   bool variables)
{
    ClassMenuEntries result;
    size_t filled = 0;
    const long count = model.FileCount();
    // The walk ends once both entries are filled, so files after that no longer affect the target.
    for (long position = 1; position <= count && filled < result.entries.size(); ++position) {
        const int kind = model.FileKind(position);
        for (const ModelMember& member : model.Members(position, className, variables)) {
            if (member.key != key)
                continue;
            // A form or other file holds nothing to open: the search goes on.
            if (kind != kFileKindImplementation && kind != kFileKindDefinition)
                continue;
            const std::string path = model.FilePath(position);
            result.entries[filled++] = EntryFor(path, member.line);
            if (kind == kFileKindImplementation || result.target.file.empty())
                result.target = {path, member.line, kOpenCode};
            // Each file gives at most one entry, for the first member with the key.
            break;
        }
    }
    return result;
}

std::string StoredNameForMove(const std::string& pickedFolder, const std::string& projectFile,
                              const std::string& fileName)
{
    // The two parts are joined as they are, so pickedFolder must end in a backslash: "C:\P\src\"
    // with project "C:\P\a.prj" and file "b.cpp" gives "src\b.cpp".
    return RelativePath(pickedFolder, projectFile) + ExtractFilename(fileName, false);
}

std::string EventFunctionName(const std::string& eventName)
{
    return eventName.substr(0, eventName.find('('));
}

}
