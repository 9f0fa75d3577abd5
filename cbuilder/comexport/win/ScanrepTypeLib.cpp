// The type library writer of the Windows build: Scanrep's TypeLib.
#include "ScanrepTypeLib.h"

#include "Bstr.h"

#include "RuntimeError.h"

namespace cbuilder::comexport::win {

namespace {

// A failing call is a run-time error with the writer's own description.
void Check(HRESULT result, const char* call)
{
    if (SUCCEEDED(result))
        return;
    std::string description = std::string("TypeLib.") + call + " failed";
    velkast::com::ComPtr<IErrorInfo> error;
    BSTR text = nullptr;
    if (GetErrorInfo(0, error.Receive()) == S_OK && SUCCEEDED(error->GetDescription(&text))) {
        const std::string given = velkast::com::AnsiFromBstr(text);
        SysFreeString(text);
        if (!given.empty())
            description = given;
    }
    throw velkast::errors::RuntimeError(static_cast<long>(result), description);
}

// An ANSI argument as the interface takes it: a writable, zero-ended copy.
std::string Argument(const std::string& text)
{
    return text;
}

} // namespace

std::unique_ptr<ScanrepTypeLib> ScanrepTypeLib::Create()
{
    velkast::com::ComPtr<ITLib> tlib;
    Check(CoCreateInstance(CLSID_TypeLib, nullptr, CLSCTX_INPROC_SERVER, IID_ITLib, tlib.ReceiveVoid()),
          "CreateObject");
    return std::make_unique<ScanrepTypeLib>(std::move(tlib));
}

void ScanrepTypeLib::Create(const std::string& FileName, const std::string& tlibName, const std::string& guid)
{
    std::string file = Argument(FileName);
    std::string name = Argument(tlibName);
    std::string id = Argument(guid);
    Check(tlib_->Create(file.data(), name.data(), id.data()), "Create");
}

void ScanrepTypeLib::BeginInterface(const std::string& intfName, const std::string& intfGuid,
                                    std::int32_t numMethods, std::int32_t numProps)
{
    std::string name = Argument(intfName);
    std::string id = Argument(intfGuid);
    Check(tlib_->BeginInterface(name.data(), id.data(), numMethods, numProps), "BeginInterface");
}

void ScanrepTypeLib::BeginDISPInterface(const std::string& intfName, const std::string& intfGuid,
                                        std::int32_t numMethods, std::int32_t numProps)
{
    std::string name = Argument(intfName);
    std::string id = Argument(intfGuid);
    Check(tlib_->BeginDISPInterface(name.data(), id.data(), numMethods, numProps), "BeginDISPInterface");
}

void ScanrepTypeLib::BeginMethod(const std::string& MethodName, std::int32_t retValue, std::int32_t numParams,
                                 std::int32_t vTablePos, std::int32_t memberID)
{
    std::string name = Argument(MethodName);
    Check(tlib_->BeginMethod(name.data(), retValue, numParams, vTablePos, memberID), "BeginMethod");
}

void ScanrepTypeLib::SetMethodType(std::int32_t newType)
{
    Check(tlib_->SetMethodType(newType), "SetMethodType");
}

void ScanrepTypeLib::AddParam(std::int32_t index, const std::string& ParamName, std::int32_t paramType,
                              bool bOutParam)
{
    std::string name = Argument(ParamName);
    Check(tlib_->AddParam(index, name.data(), paramType, bOutParam ? 1 : 0), "AddParam");
}

void ScanrepTypeLib::SetParamType(std::int32_t index, std::int32_t newParamType)
{
    Check(tlib_->SetParamType(index, newParamType), "SetParamType");
}

void ScanrepTypeLib::EndMethod(std::int32_t index)
{
    Check(tlib_->EndMethod(index), "EndMethod");
}

void ScanrepTypeLib::EndInterface()
{
    Check(tlib_->EndInterface(), "EndInterface");
}

void ScanrepTypeLib::EndCoClass(const std::string& InterfaceName, const std::string& classGUID)
{
    std::string name = Argument(InterfaceName);
    std::string id = Argument(classGUID);
    Check(tlib_->EndCoClass(name.data(), id.data()), "EndCoClass");
}

void ScanrepTypeLib::EndLib()
{
    Check(tlib_->EndLib(), "EndLib");
}

bool ScanrepTypeLib::IsGUIDEqual(const std::string& RegistryGUID, const std::string& CDefGUID)
{
    std::string registry = Argument(RegistryGUID);
    std::string initializer = Argument(CDefGUID);
    long equal = 0;
    Check(tlib_->IsGUIDEqual(registry.data(), initializer.data(), &equal), "IsGUIDEqual");
    return equal != 0;
}

} // namespace cbuilder::comexport::win
