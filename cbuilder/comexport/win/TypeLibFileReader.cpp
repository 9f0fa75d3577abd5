// The reader of an earlier type library in the Windows build.
#include "TypeLibFileReader.h"

#include "Bstr.h"
#include "TypeLibraryFile.h"

#include "RuntimeError.h"

namespace cbuilder::comexport::win {

// Reads every type description of a library file into plain structures: its GUID as text, and its
// members' names and ids. The descriptions keep the library's index order, and no COM pointer
// leaves this method.
std::optional<std::vector<TypeLibTypeDescription>> TypeLibFileReader::OpenTypeLibrary(const std::string& fileName)
{
    std::unique_ptr<velkast::com::TypeLibraryFile> library =
        velkast::com::TypeLibraryFile::Open(velkast::com::WideFromAnsi(fileName));
    // No value means the file could not be opened; a library without types gives an empty vector
    // instead.
    if (!library)
        return std::nullopt;
    std::vector<TypeLibTypeDescription> descriptions;
    const long count = library->TypeInfoCount();
    for (long index = 0; index < count; ++index) {
        velkast::com::ComPtr<ITypeInfo> info = library->TypeInfo(index);
        // One unreadable description stops the whole read, so the caller never gets a partial
        // list.
        if (!info)
            throw velkast::errors::RuntimeError(static_cast<long>(TYPE_E_ELEMENTNOTFOUND),
                                                "A type description of the library cannot be read");
        TypeLibTypeDescription description;
        description.GUIDAsString = velkast::com::AnsiFromWide(velkast::com::TypeGuidOf(*info.Get()));
        for (const velkast::com::TypeLibraryMember& member : velkast::com::MembersOf(*info.Get()))
            description.Members.push_back({velkast::com::AnsiFromWide(member.name), member.memberId});
        descriptions.push_back(std::move(description));
    }
    return descriptions;
}

} // namespace cbuilder::comexport::win
