// The fixture projects' descriptions.
#include "ProjectManifest.h"

#include "ProjectModel.h"

#include <sstream>
#include <stdexcept>

namespace cbuilder::comexport::testing {

namespace {

// Throws instead of returning null, so that the tag and id entries can use the result directly.
std::unique_ptr<ClassObject> HeaderClass(ProjectTree& project, const std::string& name)
{
    std::unique_ptr<ClassObject> cls = project.files().FindClass(name, FILETYPE_DEFINITION);
    if (!cls)
        throw std::runtime_error("no class " + name + " in a header");
    return cls;
}

// Member indexes start at 1. The loop goes on after a match because overloads share a name: an id
// entry for Owner of CAccount reaches both the getter and the setter, each through its own item's
// KeyVal.
void SetIds(ClassObject& cls, const std::string& member, std::int32_t id)
{
    bool found = false;
    for (std::int32_t index = 1; index <= cls.CountFunc(); ++index) {
        const MemberItem item = cls.func(index);
        if (item.Name == member) {
            cls.SetFuncUserId(item.KeyVal, id);
            found = true;
        }
    }
    if (!found)
        throw std::runtime_error("no member " + member + " in " + cls.Name());
}

} // namespace

void ApplyProjectManifest(ProjectTree& project, const std::string& folder, const std::string& manifest)
{
    std::istringstream lines(manifest);
    for (std::string line; std::getline(lines, line);) {
        // getline splits at "\n" only; with "\r\n" line ends the "\r" would otherwise become part
        // of a tag's user data.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::string entry;
        // Skips blank lines and those whose first word starts with "#", indented or not.
        if (!(words >> entry) || entry[0] == '#')
            continue;
        if (entry == "file") {
            short kind = 0;
            std::string name;
            words >> kind >> name;
            // The folder and name are joined without a separator. Entries take effect as they are
            // read, so a class's file must come before its tag and id entries.
            if (!project.files().Add(folder + name, kind))
                throw std::runtime_error("the project does not take " + name);
        } else if (entry == "tag") {
            std::string cls;
            std::string userData;
            // Skips the blanks after the class name; the rest of the line, inner spaces included,
            // is the user data.
            words >> cls >> std::ws;
            std::getline(words, userData);
            HeaderClass(project, cls)->SetUserData(userData);
        } else if (entry == "id") {
            std::string cls;
            std::string member;
            std::int32_t id = 0;
            words >> cls >> member >> id;
            SetIds(*HeaderClass(project, cls), member, id);
        } else {
            throw std::runtime_error("unknown entry: " + line);
        }
    }
}

} // namespace cbuilder::comexport::testing
