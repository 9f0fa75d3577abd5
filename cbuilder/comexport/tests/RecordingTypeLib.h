// A type library writer of the native tests: it records every call, one line
// each ("BeginMethod(Deposit,3,1,0,-1)"), into a log it may share with other
// writers, writes a file of a few bytes where EndLib writes the library, and
// fails a named call when asked to, as a writer that cannot write its file
// does.
#pragma once

#include "OperatingSystem.h"
#include "TypeLibWriter.h"

#include "RuntimeError.h"

#include <memory>
#include <string>
#include <vector>

namespace cbuilder::comexport::testing {

class RecordingTypeLib : public TypeLibWriter {
public:
    using Log = std::vector<std::string>;
    // failing: the name of a call that throws (E_ACCESSDENIED), "" for none.
    RecordingTypeLib(OperatingSystem& os, std::shared_ptr<Log> log, std::string failing = {})
        : os_(os), log_(std::move(log)), failing_(std::move(failing))
    {
    }

    void Create(const std::string& FileName, const std::string& tlibName, const std::string& guid) override
    {
        Record("Create", {FileName, tlibName, guid});
        fileName_ = FileName;
    }
    void BeginInterface(const std::string& intfName, const std::string& intfGuid, std::int32_t numMethods,
                        std::int32_t numProps) override
    {
        Record("BeginInterface", {intfName, intfGuid, std::to_string(numMethods), std::to_string(numProps)});
    }
    void BeginDISPInterface(const std::string& intfName, const std::string& intfGuid, std::int32_t numMethods,
                            std::int32_t numProps) override
    {
        Record("BeginDISPInterface", {intfName, intfGuid, std::to_string(numMethods), std::to_string(numProps)});
    }
    void BeginMethod(const std::string& MethodName, std::int32_t retValue, std::int32_t numParams,
                     std::int32_t vTablePos, std::int32_t memberID) override
    {
        Record("BeginMethod", {MethodName, std::to_string(retValue), std::to_string(numParams),
                               std::to_string(vTablePos), std::to_string(memberID)});
    }
    void SetMethodType(std::int32_t newType) override { Record("SetMethodType", {std::to_string(newType)}); }
    void AddParam(std::int32_t index, const std::string& ParamName, std::int32_t paramType, bool bOutParam) override
    {
        Record("AddParam", {std::to_string(index), ParamName, std::to_string(paramType), bOutParam ? "1" : "0"});
    }
    void SetParamType(std::int32_t index, std::int32_t newParamType) override
    {
        Record("SetParamType", {std::to_string(index), std::to_string(newParamType)});
    }
    void EndMethod(std::int32_t index) override { Record("EndMethod", {std::to_string(index)}); }
    void EndInterface() override { Record("EndInterface", {}); }
    void EndCoClass(const std::string& InterfaceName, const std::string& classGUID) override
    {
        Record("EndCoClass", {InterfaceName, classGUID});
    }
    void EndLib() override
    {
        Record("EndLib", {});
        os_.WriteFile(fileName_, "MSFT");
    }
    bool IsGUIDEqual(const std::string& RegistryGUID, const std::string& CDefGUID) override;

private:
    void Record(const std::string& call, const std::vector<std::string>& arguments)
    {
        std::string line = call + "(";
        for (std::size_t i = 0; i < arguments.size(); ++i)
            line += (i ? "," : "") + arguments[i];
        log_->push_back(line + ")");
        if (call == failing_)
            throw velkast::errors::RuntimeError(static_cast<long>(0x80070005), "Access denied");
    }

    OperatingSystem& os_;
    std::shared_ptr<Log> log_;
    std::string failing_;
    std::string fileName_;
};

} // namespace cbuilder::comexport::testing
