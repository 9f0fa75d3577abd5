#include "RecordingProject.h"

#include "VariantText.h"

namespace resimport_test {

namespace {

ProjectCall Recorded(const wchar_t* member, const DISPPARAMS& parameters)
{
    ProjectCall call;
    call.member = member;
    // DISPPARAMS holds the arguments from the last to the first.
    for (UINT i = parameters.cArgs; i > 0; --i) {
        // With two arguments this reads rgvarg[1] and then rgvarg[0], which is the declared order.
        const VARIANT* argument = &parameters.rgvarg[i - 1];
        if (argument->vt == (VT_BYREF | VT_VARIANT))
            argument = argument->pvarVal;
        call.types.push_back(argument->vt);
        call.arguments.push_back(velkast::testing::TextOf(*argument));
    }
    return call;
}

} // namespace

HRESULT RecordingFiles::InvokeMember(std::size_t index, DISPPARAMS& parameters, VARIANT* result)
{
    calls_.push_back(Recorded(MemberName(index), parameters));
    if (FAILED(addResult))
        return addResult;
    if (result) {
        result->vt = VT_DISPATCH;
        result->pdispVal = nullptr;
    }
    // Not reached when addResult is a failure, so the callback runs for successful calls only.
    if (onAdd && !calls_.back().arguments.empty())
        onAdd(calls_.back().arguments[0]);
    return S_OK;
}

HRESULT RecordingProject::InvokeMember(std::size_t index, DISPPARAMS& parameters, VARIANT* result)
{
    calls.push_back(Recorded(MemberName(index), parameters));
    if (index == 0) {
        if (FAILED(fileNameResult))
            return fileNameResult;
        if (result) {
            result->vt = VT_BSTR;
            result->bstrVal = SysAllocString(fileName_.c_str());
        }
        return S_OK;
    }
    if (result) {
        result->vt = VT_DISPATCH;
        result->pdispVal = &files;
        // The caller releases the pointer it receives, so it needs a reference of its own.
        files.AddRef();
    }
    return S_OK;
}

HRESULT RecordingBuilder::InvokeMember(std::size_t index, DISPPARAMS& parameters, VARIANT* result)
{
    calls_.push_back(Recorded(MemberName(index), parameters));
    (void)result;
    return S_OK;
}

} // namespace resimport_test
