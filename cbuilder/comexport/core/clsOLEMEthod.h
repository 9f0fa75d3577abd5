// clsOLEMEthod: one exported member of a class (a method, a property get or
// put, or an event), read from its marked declaration in the class's header,
// with its parameters, its dispatch id and the texts and type library calls
// made from it.
#pragma once

#include "clsErrorInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cbuilder {
class SharedFile;
}

namespace cbuilder::comexport {

class TypeLibWriter;
class clsOLEParams;

// The member kinds, from the marker of the declaration.
enum MemberKind : std::int32_t {
    KIND_UNKNOWN = -1,
    KIND_METHOD = 1,           // COM_EXPORT
    KIND_PROPGET = 2,          // COM_EXPORT_PROPGET
    KIND_PROPPUTREF = 3,       // COM_EXPORT_PROPSET
    KIND_PROPPUT = 4,          // COM_EXPORT_PROPLET
    KIND_EVENT = 5,            // COM_EVENT
};

// The dispatch id that means none is assigned.
constexpr std::int32_t DISPID_UNASSIGNED = -1;

// One parameter as read from the declaration.
struct OLEParam {
    std::string Name;
    std::string VTType;           // " | VT_PTR" appended for a pointer
    std::int32_t TypeNumber = 0;  // the VARIANT type number
    bool IsPointer = false;
    std::string Text;             // the parameter as written
    std::string OriginalType;     // the C type as written
};

class clsOLEMEthod {
public:
    explicit clsOLEMEthod(const clsOLEParams& types) : types_(&types) {}

    std::string Name;
    std::int32_t fnLine = 0;  // the declaration's line in the header
    std::int32_t Kind = KIND_UNKNOWN;
    bool Virtual = false;
    std::int32_t m_dispid = DISPID_UNASSIGNED;
    std::string RetType;
    std::int32_t RetTypeNum = 0;
    std::string OriginalRetType;
    // The key of the member's function in the project model.
    std::string ProjectKey;
    clsErrorInfo Error;

    bool IsEventProc() const { return Kind == KIND_EVENT; }
    bool PropGet() const { return Kind == KIND_PROPGET; }
    bool PropSet() const { return Kind == KIND_PROPPUTREF || Kind == KIND_PROPPUT; }

    // Parameters are numbered from 1.
    std::int32_t CountParams() const { return static_cast<std::int32_t>(params_.size()); }
    const OLEParam& Param(std::int32_t i) const { return params_.at(static_cast<std::size_t>(i - 1)); }
    std::string ParamName(std::int32_t i) const { return Param(i).Name; }
    std::string ParamOriginalType(std::int32_t i) const { return Param(i).OriginalType; }

    // Reads the declaration that begins on line fnLine of the header loaded
    // in file; false, with Error filled, when it is not an exported one or
    // cannot be read.
    bool LoadMethodData(SharedFile& file);
    // Whether the declaration that begins on line fnLine starts with one of
    // the markers (so that a reading failure is the programmer's to see).
    bool IsMarkedDeclaration(SharedFile& file) const;
    // Reads a parameter list text ("(long a,char* b)") into the parameters;
    // false with Error.Text set when a parameter is refused.
    bool ExtractParams(SharedFile& file, const std::string& szParams);

    // "(" + each parameter as declared in the dual interface + ")".
    std::string MakeMethodParamList() const;
    // "(" + each parameter as passed on to the class's member + ")".
    std::string MakeCallParamList() const;
    // The body that fires the event, ending with a line end.
    std::string MakeEventImplementation() const;

    // The member kind and the parameters of the method just begun.
    void AddParamsInTLib(TypeLibWriter& tlib) const;

private:
    void Fail(const std::string& text, std::int32_t line);

    const clsOLEParams* types_;
    std::vector<OLEParam> params_;
};

} // namespace cbuilder::comexport
