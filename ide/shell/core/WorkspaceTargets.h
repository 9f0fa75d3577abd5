// What the workspace window's class menu lists and what a following
// double-click opens, worked out over the project model: the two "goto"
// entries of a class or member node with their Tags ("path" or
// "path!!line"), the open target, and the stored name of a file moved to
// another folder.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velkast::shell {

// The project's file kinds.
enum WorkspaceFileKind { kFileKindImplementation = 1, kFileKindDefinition = 2, kFileKindForm = 3, kFileKindOther = 4 };

// What a double-click or Enter on the tree opens.
enum OpenTargetKinds { kOpenNothing = -1, kOpenCode = 0, kOpenForm = 1, kOpenOther = 2 };

struct OpenTarget {
    std::string file;  // "" = nothing to open
    long line = 0;
    int kind = kOpenNothing;
};

// One entry of the class menu: the file's name without folder, and its Tag.
struct GotoEntry {
    std::string caption;
    std::string tag;
};

struct ClassMenuEntries {
    std::array<std::optional<GotoEntry>, 2> entries;
    OpenTarget target;
};

// A member of a class as one project file holds it: its key (a function's
// key, a variable's name) and its line.
struct ModelMember {
    std::string key;
    long line = 0;
};

// The project model seen in collection order; Members answers the
// functions (or the variables) of the named class in that file, in the
// class's order, and nothing when the file holds no such class.
class ProjectModelWalk {
public:
    virtual ~ProjectModelWalk() = default;
    virtual long FileCount() = 0;
    virtual int FileKind(long position) = 0;             // 1-based
    virtual std::string FilePath(long position) = 0;     // full path
    virtual std::vector<ModelMember> Members(long position, const std::string& className, bool variables) = 0;
};

// "path", or "path!!line" when line is given.
std::string MakeGotoTag(const std::string& path, std::optional<long> line = std::nullopt);

struct GotoPlace {
    std::string path;
    long line = 1;
};
// The file before the first "!!" and the whole number after it; a Tag
// without "!!" is all path and line 1.
GotoPlace ParseGotoTag(const std::string& tag);

// Entries of a class node: entry 0 the implementation file when there is
// one, else the definition file; entry 1 the definition file when both
// exist. The open target stays empty.
ClassMenuEntries ClassNodeEntries(const std::optional<std::string>& implementation,
                                  const std::optional<std::string>& definition);

// Entries of a function (or variable) node: up to two files, in project
// order, whose class holds the member; a source file's line is the one a
// double-click opens, a header's only when no source holds it.
ClassMenuEntries MemberNodeEntries(ProjectModelWalk& model, const std::string& className, const std::string& key,
                                   bool variables);

// The name the project stores for a file moved into pickedFolder: that
// folder relative to the project file's folder (unchanged on another
// drive), followed by the file's name without folder.
std::string StoredNameForMove(const std::string& pickedFolder, const std::string& projectFile,
                              const std::string& fileName);

// The name of an event handler: the text before its first "(".
std::string EventFunctionName(const std::string& eventName);

}
