// The type-library reader of the object viewer, over the system's ITypeLib
// and ITypeInfo: a library from a file or from the registration of a class,
// its type informations, and of each the functions, properties and constants
// in the portable descriptions the viewer turns into lists and texts.
#pragma once

#include "TypeLibTexts.h"

#include "ComPtr.h"

#include <oaidl.h>

#include <memory>
#include <string>
#include <vector>

namespace velkast::workspace {

// One type information of a library: an interface, an enumeration, a class,
// an alias, ...
class TypeInformation {
public:
    explicit TypeInformation(com::ComPtr<ITypeInfo> info);

    // 0 enumeration, 4 dispatch interface, other TYPEKIND values for the rest.
    long TypeInfoKind() const;
    std::wstring Name() const;
    std::wstring Documentation() const;
    std::wstring GUIDAsString() const;
    std::wstring HelpFile() const;
    long HelpContext() const;

    // The functions of an interface (a dual interface's dispatch view
    // includes those it inherits).
    long FunctionCount() const;
    FunctionDescription Function(long index) const;
    // The properties a dispatch interface declares as such.
    std::vector<PropertyDescription> Properties() const;

    // The elements of an enumeration: Kind 2 for a constant, with its value
    // as text.
    struct Element {
        long Kind = 0;
        std::wstring name;
        TypeDescription type;
        std::wstring value;
    };
    long ElementCount() const;
    Element Elements(long index) const;

private:
    struct Documented {
        std::wstring name, doc, helpFile;
        long helpContext = 0;
    };
    Documented DocumentationOf(MEMBERID id) const;

    com::ComPtr<ITypeInfo> info_;
};

class TypeLibrary {
public:
    // The library stored in a file (a .tlb, or the resource of a DLL, OCX or
    // EXE read as data: none of its code runs, nothing is registered); null
    // when the file holds none.
    static std::unique_ptr<TypeLibrary> FromFile(const std::wstring& path);
    // The registered library of a class, found through the class's
    // "TypeLib" and "Version" keys; null when there is none.
    static std::unique_ptr<TypeLibrary> FromClassId(const std::wstring& clsid);

    explicit TypeLibrary(com::ComPtr<ITypeLib> library) : library_(std::move(library)) {}

    std::wstring Documentation() const;
    std::wstring HelpFile() const;
    long HelpContext() const;
    long TypeInfoCount() const;
    TypeInformation TypeInfos(long index) const;

private:
    com::ComPtr<ITypeLib> library_;
};

}
