// The type library writer of the Windows build: a Scanrep TypeLib object,
// driven through its dual interface (its members take ANSI strings, which
// automation cannot pass by name).
#pragma once

#include "TypeLibWriter.h"

#include "ComPtr.h"
#include "scanrep.h"

#include <memory>

namespace cbuilder::comexport::win {

class ScanrepTypeLib : public TypeLibWriter {
public:
    // A new object of the registered Scanrep server; throws when there is none.
    static std::unique_ptr<ScanrepTypeLib> Create();
    explicit ScanrepTypeLib(velkast::com::ComPtr<ITLib> tlib) : tlib_(std::move(tlib)) {}

    void Create(const std::string& FileName, const std::string& tlibName, const std::string& guid) override;
    void BeginInterface(const std::string& intfName, const std::string& intfGuid, std::int32_t numMethods,
                        std::int32_t numProps) override;
    void BeginDISPInterface(const std::string& intfName, const std::string& intfGuid, std::int32_t numMethods,
                            std::int32_t numProps) override;
    void BeginMethod(const std::string& MethodName, std::int32_t retValue, std::int32_t numParams,
                     std::int32_t vTablePos, std::int32_t memberID) override;
    void SetMethodType(std::int32_t newType) override;
    void AddParam(std::int32_t index, const std::string& ParamName, std::int32_t paramType, bool bOutParam) override;
    void SetParamType(std::int32_t index, std::int32_t newParamType) override;
    void EndMethod(std::int32_t index) override;
    void EndInterface() override;
    void EndCoClass(const std::string& InterfaceName, const std::string& classGUID) override;
    void EndLib() override;
    bool IsGUIDEqual(const std::string& RegistryGUID, const std::string& CDefGUID) override;

private:
    velkast::com::ComPtr<ITLib> tlib_;
};

} // namespace cbuilder::comexport::win
