// Reading type libraries and their type informations.
#include "TypeLibBrowser.h"

#include "Bstr.h"
#include "TypeDescriptions.h"
#include "TypeLibraryFile.h"
#include "Variant.h"

#include <windows.h>

#include <cstdio>

namespace velkast::workspace {

namespace {

// For strings that COM hands over as out parameters: the caller owns them, so the BSTR is taken
// over and its text copied. The argument must not be used again.
std::wstring Taken(BSTR text)
{
    return std::wstring(com::Bstr::Attach(text).View());
}

// Follows pointers recursively: a parameter of type IFoo** becomes VT_PTR, pointing to VT_PTR,
// pointing to VT_USERDEFINED with the name IFoo. For other types, arrays included, only the type
// code is kept.
TypeDescription Described(ITypeInfo* owner, const TYPEDESC& type)
{
    TypeDescription described;
    described.code = type.vt;
    if (type.vt == VT_PTR && type.lptdesc) {
        described.pointed = std::make_shared<const TypeDescription>(Described(owner, *type.lptdesc));
    } else if (type.vt == VT_USERDEFINED) {
        com::ComPtr<ITypeInfo> user;
        // An hreftype has meaning only within the type information it came from, hence the owner.
        // If the reference can't be resolved, the code stays VT_USERDEFINED and the name and kind
        // keep their defaults.
        if (SUCCEEDED(owner->GetRefTypeInfo(type.hreftype, user.Receive()))) {
            TypeInformation userType(user);
            described.userTypeName = userType.Name();
            described.userTypeKind = userType.TypeInfoKind();
        }
    }
    return described;
}

// The member's name first, then its parameters' names.
std::vector<std::wstring> NamesOf(ITypeInfo* info, MEMBERID id, UINT count)
{
    std::vector<BSTR> names(count + 1, nullptr);
    UINT found = 0;
    if (FAILED(info->GetNames(id, names.data(), count + 1, &found)))
        found = 0;
    // Has count + 1 entries even when GetNames fails or finds fewer names, so that Function can
    // index it by parameter without a check; missing names are empty.
    std::vector<std::wstring> texts(count + 1);
    for (UINT i = 0; i < found; ++i)
        texts[i] = Taken(names[i]);
    return texts;
}

// Gives an empty text for a null value as well as for one that can't be copied or converted.
std::wstring ValueText(const VARIANT* value)
{
    if (!value)
        return {};
    com::Variant copy;
    if (FAILED(VariantCopy(copy.Receive(), const_cast<VARIANT*>(value))))
        return {};
    std::wstring text;
    return SUCCEEDED(copy.ToText(text)) ? text : std::wstring();
}

std::wstring RegistryText(const std::wstring& key)
{
    // The size is passed in bytes, not characters. A value that doesn't fit makes the query fail
    // and reads as empty.
    wchar_t text[256] = {};
    LONG size = sizeof(text);
    if (RegQueryValueW(HKEY_CLASSES_ROOT, key.c_str(), text, &size) != ERROR_SUCCESS)
        return {};
    return text;
}

// A version "major.minor" in hexadecimal, as the registry writes it.
bool ParseVersion(const std::wstring& text, WORD& major, WORD& minor)
{
    unsigned int high = 0, low = 0;
    // Both numbers are required: "1.10" gives 1 and 16, while "2" or an empty text fails and
    // leaves major and minor as they were.
    if (std::swscanf(text.c_str(), L"%x.%x", &high, &low) != 2 || high > 0xFFFF || low > 0xFFFF)
        return false;
    major = static_cast<WORD>(high);
    minor = static_cast<WORD>(low);
    return true;
}

// The highest version registered for the library: a class registered
// without a "Version" key still finds its library.
bool HighestRegisteredVersion(const std::wstring& libid, WORD& major, WORD& minor)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, (L"TypeLib\\" + libid).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    bool found = false;
    wchar_t name[64];
    for (DWORD i = 0;; ++i) {
        // Set anew for each key, because RegEnumKeyExW overwrites it with the length of the name
        // it returned.
        DWORD length = 64;
        if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        WORD high = 0, low = 0;
        // Compares numbers, not texts: of "1.9", "1.10" and "2.0", 1.10 (minor 16) replaces 1.9,
        // and 2.0 then replaces both. Until a version is found, major and minor hold nothing to
        // compare with.
        if (ParseVersion(name, high, low) && (!found || high > major || (high == major && low > minor))) {
            major = high;
            minor = low;
            found = true;
        }
    }
    RegCloseKey(key);
    return found;
}

}

// The pointer may be null, as when TypeInfos is given a bad index; the methods then answer with
// empty texts, zero counts and kind -1.
TypeInformation::TypeInformation(com::ComPtr<ITypeInfo> info) : info_(std::move(info)) {}

// MEMBERID_NIL asks about the type itself, another id about that member. On failure the texts are
// empty and the help context is 0.
TypeInformation::Documented TypeInformation::DocumentationOf(MEMBERID id) const
{
    BSTR name = nullptr, doc = nullptr, helpFile = nullptr;
    DWORD context = 0;
    Documented documented;
    if (info_ && SUCCEEDED(info_->GetDocumentation(id, &name, &doc, &context, &helpFile)))
        documented = {Taken(name), Taken(doc), Taken(helpFile), static_cast<long>(context)};
    return documented;
}

long TypeInformation::TypeInfoKind() const
{
    // -1 stands for no type information, since 0 is already the kind of an enumeration.
    return info_ ? com::TypeKindOf(*info_.Get()) : -1;
}

std::wstring TypeInformation::Name() const { return info_ ? com::TypeNameOf(*info_.Get()) : std::wstring(); }
std::wstring TypeInformation::Documentation() const { return DocumentationOf(MEMBERID_NIL).doc; }
std::wstring TypeInformation::HelpFile() const { return DocumentationOf(MEMBERID_NIL).helpFile; }
long TypeInformation::HelpContext() const { return DocumentationOf(MEMBERID_NIL).helpContext; }

std::wstring TypeInformation::GUIDAsString() const
{
    return info_ ? com::TypeGuidOf(*info_.Get()) : std::wstring();
}

long TypeInformation::FunctionCount() const
{
    if (!info_)
        return 0;
    const auto attributes = com::TypeAttributesOf(*info_.Get());
    return attributes ? attributes->cFuncs : 0;
}

// A negative index is turned away before the cast to UINT would make it a huge one. When the
// function can't be read, the description comes back with its defaults.
FunctionDescription TypeInformation::Function(long index) const
{
    FunctionDescription described;
    if (!info_ || index < 0)
        return described;
    const auto function = com::FunctionDescriptionOf(*info_.Get(), static_cast<UINT>(index));
    const std::optional<com::TypeLibraryMember> member = com::MemberOf(*info_.Get(), static_cast<UINT>(index));
    if (!function || !member)
        return described;
    const std::vector<std::wstring> names = NamesOf(info_.Get(), function->memid, function->cParams);
    described.name = member->name;
    described.documentation = DocumentationOf(function->memid).doc;
    described.returnType = Described(info_.Get(), function->elemdescFunc.tdesc);
    described.memberId = member->memberId;
    described.invokeKind = member->invokeKind;
    // names[0] is the function itself, so parameter i has its name at i + 1: for Find(text,
    // flags), i = 0 reads "text".
    for (SHORT i = 0; i < function->cParams; ++i)
        described.parameters.push_back({names[i + 1], Described(info_.Get(), function->lprgelemdescParam[i].tdesc)});
    return described;
}

std::vector<PropertyDescription> TypeInformation::Properties() const
{
    std::vector<PropertyDescription> properties;
    // Also keeps out a null info_, whose kind is -1, so the loop below may dereference it.
    if (TypeInfoKind() != TKIND_DISPATCH)
        return properties;
    // cVars counts an enumeration's constants and a dispatch interface's declared properties
    // alike, so ElementCount serves both. Properties made of get and put functions are not among
    // them; they come through Function with their invokeKind.
    const long count = ElementCount();
    for (long i = 0; i < count; ++i) {
        const auto variable = com::VariableDescriptionOf(*info_.Get(), static_cast<UINT>(i));
        if (!variable || variable->varkind != VAR_DISPATCH)
            continue;
        const Documented documented = DocumentationOf(variable->memid);
        properties.push_back({documented.name, documented.doc, Described(info_.Get(), variable->elemdescVar.tdesc),
                              variable->memid});
    }
    return properties;
}

long TypeInformation::ElementCount() const
{
    if (!info_)
        return 0;
    const auto attributes = com::TypeAttributesOf(*info_.Get());
    return attributes ? attributes->cVars : 0;
}

TypeInformation::Element TypeInformation::Elements(long index) const
{
    Element element;
    if (!info_ || index < 0)
        return element;
    const auto variable = com::VariableDescriptionOf(*info_.Get(), static_cast<UINT>(index));
    if (!variable)
        return element;
    element.Kind = variable->varkind;
    element.name = DocumentationOf(variable->memid).name;
    element.type = Described(info_.Get(), variable->elemdescVar.tdesc);
    // lpvarValue shares a union with the offset of an instance variable and is a pointer only for
    // VAR_CONST.
    if (variable->varkind == VAR_CONST)
        element.value = ValueText(variable->lpvarValue);
    return element;
}

std::unique_ptr<TypeLibrary> TypeLibrary::FromFile(const std::wstring& path)
{
    std::unique_ptr<com::TypeLibraryFile> file = com::TypeLibraryFile::Open(path);
    if (!file)
        return nullptr;
    return std::make_unique<TypeLibrary>(com::ComPtr<ITypeLib>(file->Library()));
}

// The class id is put into the key path as given, so it must be written as in the registry, braces
// included.
std::unique_ptr<TypeLibrary> TypeLibrary::FromClassId(const std::wstring& clsid)
{
    const std::wstring classKey = L"CLSID\\" + clsid;
    const std::wstring libid = RegistryText(classKey + L"\\TypeLib");
    GUID libraryGuid{};
    if (libid.empty() || FAILED(CLSIDFromString(libid.c_str(), &libraryGuid)))
        return nullptr;
    WORD major = 0, minor = 0;
    // The class's own version wins; the registered versions are searched only when it is absent or
    // unreadable.
    if (!ParseVersion(RegistryText(classKey + L"\\Version"), major, minor) &&
        !HighestRegisteredVersion(libid, major, minor))
        return nullptr;
    com::ComPtr<ITypeLib> library;
    if (FAILED(LoadRegTypeLib(libraryGuid, major, minor, LOCALE_NEUTRAL, library.Receive())))
        return nullptr;
    return std::make_unique<TypeLibrary>(library);
}

std::wstring TypeLibrary::Documentation() const
{
    BSTR doc = nullptr;
    // Index -1 means the library itself rather than one of its types; the null arguments are
    // details not wanted here.
    if (FAILED(library_->GetDocumentation(-1, nullptr, &doc, nullptr, nullptr)))
        return {};
    return Taken(doc);
}

std::wstring TypeLibrary::HelpFile() const
{
    BSTR helpFile = nullptr;
    if (FAILED(library_->GetDocumentation(-1, nullptr, nullptr, nullptr, &helpFile)))
        return {};
    return Taken(helpFile);
}

long TypeLibrary::HelpContext() const
{
    DWORD context = 0;
    if (FAILED(library_->GetDocumentation(-1, nullptr, nullptr, &context, nullptr)))
        return 0;
    return static_cast<long>(context);
}

long TypeLibrary::TypeInfoCount() const
{
    return static_cast<long>(library_->GetTypeInfoCount());
}

TypeInformation TypeLibrary::TypeInfos(long index) const
{
    com::ComPtr<ITypeInfo> info;
    // The result isn't checked: with an index out of range, info stays null and the
    // TypeInformation answers as an empty one.
    library_->GetTypeInfo(static_cast<UINT>(index), info.Receive());
    return TypeInformation(info);
}

}
