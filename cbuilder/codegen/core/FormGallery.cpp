// The gallery of form templates.
#include "FormGallery.h"

#include "OperatingSystem.h"

#include <algorithm>
#include <cctype>

namespace cbuilder::codegen {

namespace {

// The profile functions' buffer for one value.
constexpr std::uint32_t ValueLength = 1024;

// The comparison ignores the case of the name only, because the extension is already lower case:
// "Main.FDT" passes.
bool IsTemplateFile(const std::string& name)
{
    constexpr std::string_view extension = ".fdt";
    // Without this check, a name shorter than four characters would put the start of the
    // comparison before the beginning of the string.
    if (name.size() < extension.size())
        return false;
    return std::equal(extension.begin(), extension.end(), name.end() - static_cast<long>(extension.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// An absent key gives "" in its field, so a sparse file still yields a template.
FormTemplate ReadTemplate(OperatingSystem& os, const std::string& file)
{
    auto value = [&](const char* section, const char* key) {
        return os.ProfileString(file, section, key, "", ValueLength);
    };
    // The values fill FormTemplate by position, so this order must follow the order of its fields.
    return {value("General", "Name"),           value("Files", "Form"), value("Files", "Implementation"),
            value("Files", "Definition"),       value("Files", "Icon"), value("Files", "Data")};
}

} // namespace

std::vector<FormTemplate> ReadFormGallery(OperatingSystem& os, const std::string& galleryFolder)
{
    std::vector<FormTemplate> templates;
    // Folder and name are joined without a separator, which is why galleryFolder must end in a
    // backslash.
    for (const OperatingSystem::FolderEntry& entry : os.ListFolder(galleryFolder))
        if (!entry.isFolder && IsTemplateFile(entry.name))
            templates.push_back(ReadTemplate(os, galleryFolder + entry.name));
    return templates;
}

} // namespace cbuilder::codegen
