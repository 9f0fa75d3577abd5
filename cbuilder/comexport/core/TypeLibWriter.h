// The type library writer as the COM export calls it: Scanrep's TypeLib
// (interface ITLib) in the Windows build, a recorder in the native tests.
// The calls come in the order Create, per class BeginInterface ...
// EndInterface, optionally BeginDISPInterface ... EndInterface, EndCoClass,
// and at last EndLib, which writes the file. A failing call throws
// velkast::errors::RuntimeError with the writer's error number.
#pragma once

#include <cstdint>
#include <string>

namespace cbuilder::comexport {

class TypeLibWriter {
public:
    virtual ~TypeLibWriter() = default;

    // A library of version 1.0; the GUID in C initializer form.
    virtual void Create(const std::string& FileName, const std::string& tlibName, const std::string& guid) = 0;
    // A dual interface named "I" + intfName, and a dispatch interface named
    // "D" + intfName.
    virtual void BeginInterface(const std::string& intfName, const std::string& intfGuid, std::int32_t numMethods,
                                std::int32_t numProps) = 0;
    virtual void BeginDISPInterface(const std::string& intfName, const std::string& intfGuid,
                                    std::int32_t numMethods, std::int32_t numProps) = 0;
    // retValue: a VARIANT type number; vTablePos 0 for an interface member,
    // -1 for a dispatch-only one; memberID -1 lets the writer choose.
    virtual void BeginMethod(const std::string& MethodName, std::int32_t retValue, std::int32_t numParams,
                             std::int32_t vTablePos, std::int32_t memberID) = 0;
    // 1 method, 2 property get, 4 property put, 8 property put by reference.
    virtual void SetMethodType(std::int32_t newType) = 0;
    // paramType: a VARIANT type number, plus 256 for a pointer to it.
    virtual void AddParam(std::int32_t index, const std::string& ParamName, std::int32_t paramType,
                          bool bOutParam) = 0;
    // COM's parameter flags: 1 in, 2 out, 8 return value, combined.
    virtual void SetParamType(std::int32_t index, std::int32_t newParamType) = 0;
    virtual void EndMethod(std::int32_t index) = 0;
    virtual void EndInterface() = 0;
    // A coclass of the interfaces begun since the previous one: the first its
    // default interface, the second its default source interface.
    virtual void EndCoClass(const std::string& InterfaceName, const std::string& classGUID) = 0;
    virtual void EndLib() = 0;

    // Whether a GUID in registry form and one in C initializer form are the same.
    virtual bool IsGUIDEqual(const std::string& RegistryGUID, const std::string& CDefGUID) = 0;
};

} // namespace cbuilder::comexport
