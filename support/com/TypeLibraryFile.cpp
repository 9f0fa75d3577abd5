// A type library read from a file.
#include "TypeLibraryFile.h"

#include "Bstr.h"
#include "TypeDescriptions.h"

namespace velkast::com {

std::wstring RegistryFormOf(const GUID& guid)
{
    // The text takes 38 characters (two braces, 32 digits, 4 hyphens) and a terminating null, so
    // 39 of the 40 are used.
    wchar_t text[40] = {};
    StringFromGUID2(guid, text, 40);
    return text;
}

long TypeKindOf(ITypeInfo& info)
{
    const auto attributes = TypeAttributesOf(info);
    // The system's type kinds start at 0, so -1 cannot be taken for one.
    return attributes ? static_cast<long>(attributes->typekind) : -1;
}

std::wstring TypeNameOf(ITypeInfo& info)
{
    BSTR name = nullptr;
    if (FAILED(info.GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr)))
        return {};
    // GetDocumentation allocates the string for the caller. The temporary lives until the end of
    // the statement, so its view is still valid while the text is copied.
    return std::wstring(Bstr::Attach(name).View());
}

std::wstring TypeGuidOf(ITypeInfo& info)
{
    const auto attributes = TypeAttributesOf(info);
    return attributes ? RegistryFormOf(attributes->guid) : std::wstring();
}

std::optional<TypeLibraryMember> MemberOf(ITypeInfo& info, UINT index)
{
    const auto function = FunctionDescriptionOf(info, index);
    if (!function)
        return std::nullopt;
    BSTR name = nullptr;
    UINT found = 0;
    // A function whose name cannot be read still counts as a member, with an empty name; its id
    // and invoke kind come from the description.
    if (FAILED(info.GetNames(function->memid, &name, 1, &found)) || found == 0)
        name = nullptr;
    return TypeLibraryMember{std::wstring(Bstr::Attach(name).View()), function->memid, function->invkind};
}

std::vector<TypeLibraryMember> MembersOf(ITypeInfo& info)
{
    std::vector<TypeLibraryMember> members;
    const auto attributes = TypeAttributesOf(info);
    const UINT count = attributes ? attributes->cFuncs : 0;
    // Functions without a readable description are skipped, so a position in the result can be
    // lower than the function's index.
    for (UINT index = 0; index < count; ++index)
        if (std::optional<TypeLibraryMember> member = MemberOf(info, index))
            members.push_back(std::move(*member));
    return members;
}

std::unique_ptr<TypeLibraryFile> TypeLibraryFile::Open(const std::wstring& path)
{
    ComPtr<ITypeLib> library;
    if (path.empty() || FAILED(LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.Receive())))
        return nullptr;
    return std::make_unique<TypeLibraryFile>(std::move(library));
}

std::wstring TypeLibraryFile::Name() const
{
    BSTR name = nullptr;
    // Index -1 asks for the library's own name; 0 and up would name its types.
    if (FAILED(library_->GetDocumentation(-1, &name, nullptr, nullptr, nullptr)))
        return {};
    return std::wstring(Bstr::Attach(name).View());
}

std::wstring TypeLibraryFile::Guid() const
{
    TLIBATTR* attributes = nullptr;
    if (FAILED(library_->GetLibAttr(&attributes)))
        return {};
    // The attributes belong to the library, so the GUID is turned into text before they are given
    // back.
    const std::wstring guid = RegistryFormOf(attributes->guid);
    library_->ReleaseTLibAttr(attributes);
    return guid;
}

long TypeLibraryFile::TypeInfoCount() const
{
    return static_cast<long>(library_->GetTypeInfoCount());
}

ComPtr<ITypeInfo> TypeLibraryFile::TypeInfo(long index) const
{
    ComPtr<ITypeInfo> info;
    // The sign is checked before the cast, which would turn -1 into 4294967295; GetTypeInfo itself
    // refuses an index past the end.
    if (index < 0 || FAILED(library_->GetTypeInfo(static_cast<UINT>(index), info.Receive())))
        return {};
    return info;
}

} // namespace velkast::com
