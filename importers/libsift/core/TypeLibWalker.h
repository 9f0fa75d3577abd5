// The type-library walker: writes a type library as the XML document that
// the wrapper style sheets read, either whole or as one coclass with every
// type it uses.
#pragma once

#include "TypeLibrarySource.h"
#include "WorkList.h"
#include "XmlElementWriter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velkast::libsift {

struct WalkOptions {
    // Put before the name of every dispinterface.
    std::string classPrefix;
    // Whether a dual dispinterface also shows its vtable interface.
    bool importDualInterfaces = true;
    // Written as LATE_BINDING for the style sheets, as the client set it.
    std::int16_t lateBinding = 0;
};

class TypeLibWalker {
public:
    // The document is appended to `document`.
    TypeLibWalker(TypeLibrarySource& library, WalkOptions options, std::string& document);

    // False on the first failure, with ErrorText telling which; the document
    // is then still closed.
    bool WalkLibrary();
    bool WalkCoclass(const Guid& clsid);

    // Also set by a failure that ends only the one-coclass enum scan.
    const std::string& ErrorText() const { return errorText_; }
    // The library's name, once its documentation was read.
    const std::string& LibraryName() const { return libraryName_; }

private:
    bool WriteHead();
    void WriteTypeInfos();
    void WriteWorkList();
    void ScanEnums();

    // TYPEINFO (or IMPLEMENTED_INTERFACE) element and its parts by kind.
    void WriteTypeInfo(TypeInfoSource& info, std::string_view tag, bool implemented);
    void WriteInterfaceParts(TypeInfoSource& info, const TypeAttributes& attributes);
    void WriteDispatchParts(TypeInfoSource& info, const TypeAttributes& attributes, bool implemented);
    void WriteCoclassParts(TypeInfoSource& info, const TypeAttributes& attributes);
    void WriteFunctions(TypeInfoSource& info, const TypeAttributes& attributes);
    void WriteVariables(TypeInfoSource& info, const TypeAttributes& attributes);

    void WriteFunction(TypeInfoSource& info, int index);
    void WriteFunctionBody(TypeInfoSource& info, const FunctionDescription& function, const Documentation& doc);
    void WriteParam(TypeInfoSource& info, std::string_view name, const ElementDescription& element);
    void WriteTypeDescription(TypeInfoSource& info, const TypeDescription& type);
    void WriteUserDefinedType(TypeInfoSource& info, TypeReference reference);
    void WriteCoclassDefaultInterface(TypeInfoSource& coclass, const TypeAttributes& attributes);
    void WriteVariable(TypeInfoSource& info, int index);

    // The name a type is written under: a dispinterface's with the prefix.
    std::string TypeName(int kind, const std::string& name) const;
    // Notes a type that the written one uses, in one-coclass mode.
    void Use(const Guid& guid, int kind);

    TypeLibrarySource& library_;
    WalkOptions options_;
    XmlElementWriter writer_;
    std::optional<WorkList> workList_;
    std::string errorText_;
    std::string libraryName_;
};

} // namespace velkast::libsift
