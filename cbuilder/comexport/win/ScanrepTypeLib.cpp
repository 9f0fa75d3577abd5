// The type library writer of the Windows build: Scanrep's TypeLib.
#include "ScanrepTypeLib.h"

#include "ScanrepCall.h"

namespace cbuilder::comexport::win {

using cbuilder::win::AnsiCopy;
using cbuilder::win::CheckScanrepCall;

// Forwards each writer call to one COM object held in tlib_. The static Create makes that object
// and wraps it, while the member Create starts a library file on it. Every call goes through
// CheckScanrepCall with a text naming the step that failed. No state besides the pointer is kept
// here, so the order of the begin, add and end calls is up to the caller.
std::unique_ptr<ScanrepTypeLib> ScanrepTypeLib::Create()
{
    velkast::com::ComPtr<ITLib> tlib;
    // The server is loaded into this process, and COM must already be initialised on the calling
    // thread.
    CheckScanrepCall(
        [&] { return CoCreateInstance(CLSID_TypeLib, nullptr, CLSCTX_INPROC_SERVER, IID_ITLib, tlib.ReceiveVoid()); },
        "The Scanrep TypeLib object cannot be created");
    // The new writer takes over the reference, which is released with it.
    return std::make_unique<ScanrepTypeLib>(std::move(tlib));
}

void ScanrepTypeLib::Create(const std::string& FileName, const std::string& tlibName, const std::string& guid)
{
    // The interface takes writable char pointers, so each const text is copied into a local string
    // first. The locals must outlive the call, which is why they stand outside the lambda; the
    // other members do the same.
    std::string file = AnsiCopy(FileName);
    std::string name = AnsiCopy(tlibName);
    std::string id = AnsiCopy(guid);
    CheckScanrepCall([&] { return tlib_->Create(file.data(), name.data(), id.data()); }, "TypeLib.Create failed");
}

void ScanrepTypeLib::BeginInterface(const std::string& intfName, const std::string& intfGuid,
                                    std::int32_t numMethods, std::int32_t numProps)
{
    std::string name = AnsiCopy(intfName);
    std::string id = AnsiCopy(intfGuid);
    CheckScanrepCall([&] { return tlib_->BeginInterface(name.data(), id.data(), numMethods, numProps); },
                     "TypeLib.BeginInterface failed");
}

void ScanrepTypeLib::BeginDISPInterface(const std::string& intfName, const std::string& intfGuid,
                                        std::int32_t numMethods, std::int32_t numProps)
{
    std::string name = AnsiCopy(intfName);
    std::string id = AnsiCopy(intfGuid);
    // Differs from BeginInterface only in the call it makes; the arguments are the same and in the
    // same order.
    CheckScanrepCall([&] { return tlib_->BeginDISPInterface(name.data(), id.data(), numMethods, numProps); },
                     "TypeLib.BeginDISPInterface failed");
}

void ScanrepTypeLib::BeginMethod(const std::string& MethodName, std::int32_t retValue, std::int32_t numParams,
                                 std::int32_t vTablePos, std::int32_t memberID)
{
    std::string name = AnsiCopy(MethodName);
    CheckScanrepCall([&] { return tlib_->BeginMethod(name.data(), retValue, numParams, vTablePos, memberID); },
                     "TypeLib.BeginMethod failed");
}

void ScanrepTypeLib::SetMethodType(std::int32_t newType)
{
    // Has no text to copy, so the value goes straight through, as in the other members that take
    // only numbers.
    CheckScanrepCall([&] { return tlib_->SetMethodType(newType); }, "TypeLib.SetMethodType failed");
}

void ScanrepTypeLib::AddParam(std::int32_t index, const std::string& ParamName, std::int32_t paramType,
                              bool bOutParam)
{
    std::string name = AnsiCopy(ParamName);
    // The flag crosses the interface as a number, 1 for an out parameter and 0 otherwise.
    CheckScanrepCall(
        [&] { return tlib_->AddParam(index, name.data(), paramType, bOutParam ? 1 : 0); }, "TypeLib.AddParam failed");
}

void ScanrepTypeLib::SetParamType(std::int32_t index, std::int32_t newParamType)
{
    CheckScanrepCall([&] { return tlib_->SetParamType(index, newParamType); }, "TypeLib.SetParamType failed");
}

void ScanrepTypeLib::EndMethod(std::int32_t index)
{
    CheckScanrepCall([&] { return tlib_->EndMethod(index); }, "TypeLib.EndMethod failed");
}

void ScanrepTypeLib::EndInterface()
{
    CheckScanrepCall([&] { return tlib_->EndInterface(); }, "TypeLib.EndInterface failed");
}

void ScanrepTypeLib::EndCoClass(const std::string& InterfaceName, const std::string& classGUID)
{
    std::string name = AnsiCopy(InterfaceName);
    std::string id = AnsiCopy(classGUID);
    CheckScanrepCall([&] { return tlib_->EndCoClass(name.data(), id.data()); }, "TypeLib.EndCoClass failed");
}

void ScanrepTypeLib::EndLib()
{
    CheckScanrepCall([&] { return tlib_->EndLib(); }, "TypeLib.EndLib failed");
}

bool ScanrepTypeLib::IsGUIDEqual(const std::string& RegistryGUID, const std::string& CDefGUID)
{
    std::string registry = AnsiCopy(RegistryGUID);
    std::string initializer = AnsiCopy(CDefGUID);
    // Receives the answer through a pointer; the call's own result only tells whether the
    // comparison could be made.
    long equal = 0;
    CheckScanrepCall(
        [&] { return tlib_->IsGUIDEqual(registry.data(), initializer.data(), &equal); }, "TypeLib.IsGUIDEqual failed");
    // Any nonzero value counts as equal, so the test does not depend on how the server spells
    // true.
    return equal != 0;
}

} // namespace cbuilder::comexport::win
