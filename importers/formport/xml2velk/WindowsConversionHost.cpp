/*
 * Answers the converter's questions about the running Windows system through GDI, OLE and the
 * registered type libraries. The screen's resolution is read once, at construction, and handed out
 * from there. A class lookup goes from an import's library id and version to the loaded library,
 * compares the library's own name, then searches its coclasses and gathers class id, status bits
 * and member names. A class that isn't found or a picture that can't be read comes back as an
 * empty optional, and the caller decides what to report.
 */
#include "WindowsConversionHost.h"

#include "Bstr.h"
#include "ComPtr.h"
#include "EqualsIgnoringCase.h"
#include "PictureObject.h"
#include "Registration.h"

#include <ole2.h>
#include <olectl.h>

#include <charconv>

namespace xml2velk {

namespace {

using velkast::com::AnsiFromBstr;
using velkast::com::Bstr;
using velkast::com::ComPtr;

struct LibraryVersion {
    WORD major = 0;
    WORD minor = 0;
};

// "major.minor", in hexadecimal as type library versions are written.
LibraryVersion VersionOf(std::string_view text)
{
    // A part that from_chars can't parse leaves its number at 0. "2.1" gives 2 and 1, "1.a" gives
    // 1 and 10, and "3" without a dot gives 3 and 0.
    LibraryVersion version;
    const std::size_t dot = text.find('.');
    const std::string_view major = text.substr(0, dot);
    std::from_chars(major.data(), major.data() + major.size(), version.major, 16);
    if (dot != std::string_view::npos) {
        const std::string_view minor = text.substr(dot + 1);
        std::from_chars(minor.data(), minor.data() + minor.size(), version.minor, 16);
    }
    return version;
}

ComPtr<ITypeLib> RegisteredLibrary(const VbImport& import)
{
    GUID libraryId;
    ComPtr<ITypeLib> library;
    const std::wstring idText = velkast::com::WideFromAnsi(import.libraryId);
    // An id that doesn't parse ends here with an empty pointer, which FindActiveXClass skips.
    if (FAILED(CLSIDFromString(idText.c_str(), &libraryId)))
        return library;
    const LibraryVersion version = VersionOf(import.version);
    // Success is judged by the pointer alone, so callers must test it before use.
    LoadRegTypeLib(libraryId, version.major, version.minor, LOCALE_NEUTRAL, library.Receive());
    return library;
}

std::string NameOf(ITypeLib* library, int index)
{
    Bstr name;
    // Index -1 stands for the library itself, which is how FindActiveXClass asks for the library's
    // name; 0 and up are its types.
    library->GetDocumentation(index, name.Receive(), nullptr, nullptr, nullptr);
    return AnsiFromBstr(name.Get());
}

std::string NameOf(ITypeInfo* type, MEMBERID member)
{
    Bstr name;
    type->GetDocumentation(member, name.Receive(), nullptr, nullptr, nullptr);
    return AnsiFromBstr(name.Get());
}

// The members of the class's default interface: the names its properties go
// by in its property bag.
std::vector<std::string> MemberNames(ITypeInfo* coclass, const TYPEATTR& attributes)
{
    std::vector<std::string> names;
    // A coclass can flag two interfaces as default, one for its properties and methods and one for
    // its events. The source flag marks the events one, which is passed over.
    for (UINT i = 0; i < attributes.cImplTypes; ++i) {
        INT flags = 0;
        HREFTYPE reference = 0;
        ComPtr<ITypeInfo> face;
        TYPEATTR* faceAttributes = nullptr;
        if (FAILED(coclass->GetImplTypeFlags(i, &flags)) || !(flags & IMPLTYPEFLAG_FDEFAULT)
            || (flags & IMPLTYPEFLAG_FSOURCE) || FAILED(coclass->GetRefTypeOfImplType(i, &reference))
            || FAILED(coclass->GetRefTypeInfo(reference, face.Receive())) || FAILED(face->GetTypeAttr(&faceAttributes)))
            continue;
        // Methods are collected along with properties, and a property with both a getter and a
        // setter appears twice under one memid. The converter takes the first name that matches,
        // so repeats don't change the result.
        for (UINT f = 0; f < faceAttributes->cFuncs; ++f) {
            FUNCDESC* function = nullptr;
            if (SUCCEEDED(face->GetFuncDesc(f, &function))) {
                names.push_back(NameOf(face.Get(), function->memid));
                face->ReleaseFuncDesc(function);
            }
        }
        // Dispatch interfaces can declare properties as variables instead of accessor functions,
        // so both lists are read.
        for (UINT v = 0; v < faceAttributes->cVars; ++v) {
            VARDESC* variable = nullptr;
            if (SUCCEEDED(face->GetVarDesc(v, &variable))) {
                names.push_back(NameOf(face.Get(), variable->memid));
                face->ReleaseVarDesc(variable);
            }
        }
        face->ReleaseTypeAttr(faceAttributes);
    }
    return names;
}

std::optional<ActiveXClass> ClassOf(ITypeLib* library, std::string_view className)
{
    for (UINT i = 0, count = library->GetTypeInfoCount(); i < count; ++i) {
        TYPEKIND kind = TKIND_MAX;
        // The kind is tested before the name, so an interface or enum that shares the class's name
        // is not mistaken for it.
        if (FAILED(library->GetTypeInfoType(i, &kind)) || kind != TKIND_COCLASS
            || !designpad::EqualsIgnoringCase(NameOf(library, static_cast<int>(i)), className))
            continue;
        ComPtr<ITypeInfo> coclass;
        TYPEATTR* attributes = nullptr;
        if (FAILED(library->GetTypeInfo(i, coclass.Receive())) || FAILED(coclass->GetTypeAttr(&attributes)))
            continue;
        ActiveXClass found;
        found.classString = velkast::com::AnsiFromWide(velkast::com::GuidText(attributes->guid));
        DWORD status = 0;
        // The status stays 0 when the call fails, and the control is then treated as an ordinary
        // visible one.
        if (SUCCEEDED(OleRegGetMiscStatus(attributes->guid, DVASPECT_CONTENT, &status)))
            found.miscStatus = static_cast<std::int32_t>(status);
        found.propertyNames = MemberNames(coclass.Get(), *attributes);
        // The attributes belong to the type info and must be given back to it, after the class id
        // and the interface count have been used.
        coclass->ReleaseTypeAttr(attributes);
        return found;
    }
    return std::nullopt;
}

} // namespace

WindowsConversionHost::WindowsConversionHost()
{
    // A null window gives the device context of the whole screen, which has to go back through
    // ReleaseDC.
    HDC screen = GetDC(nullptr);
    pixelsPerInchX_ = GetDeviceCaps(screen, LOGPIXELSX);
    pixelsPerInchY_ = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
}

std::int32_t WindowsConversionHost::RgbOf(std::int32_t vbColour) const
{
    COLORREF rgb = 0;
    // A value that OLE refuses keeps its low 24 bits, so 0x12345678 would become 0x345678.
    if (FAILED(OleTranslateColor(static_cast<OLE_COLOR>(vbColour), nullptr, &rgb)))
        return vbColour & 0xFFFFFF;
    return static_cast<std::int32_t>(rgb);
}

std::optional<designpad::Picture> WindowsConversionHost::ReadPicture(std::string_view bytes)
{
    // The system's reader only tests the bytes; the picture keeps the file's bytes as they came.
    if (!velkast::com::PictureFromBytes(bytes.data(), bytes.size()))
        return std::nullopt;
    return designpad::Picture {designpad::Bytes(bytes.begin(), bytes.end())};
}

// "Library.Class": a registered library of that name among the form's
// imports, holding a class of that name.
std::optional<ActiveXClass> WindowsConversionHost::FindActiveXClass(std::span<const VbImport> imports,
                                                                    std::string_view vbClass)
{
    const std::size_t dot = vbClass.find('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    // Imports are tried in order. A library with the right name but without the class doesn't end
    // the search, so a later import can still supply it.
    for (const VbImport& import : imports) {
        const ComPtr<ITypeLib> library = RegisteredLibrary(import);
        if (library && designpad::EqualsIgnoringCase(NameOf(library.Get(), -1), vbClass.substr(0, dot)))
            if (std::optional<ActiveXClass> found = ClassOf(library.Get(), vbClass.substr(dot + 1)))
                return found;
    }
    return std::nullopt;
}

} // namespace xml2velk
