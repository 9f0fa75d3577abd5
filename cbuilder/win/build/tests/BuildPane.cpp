// A stand-in of the IDE's document manager with a Build pane.
#include "BuildPane.h"

#include "Bstr.h"

#include <algorithm>

namespace cbuilder::win::testing {

namespace {

// Answers the document manager's calls by name and records them for the tests. The enumerators
// must stay in the order of the names the constructor passes to NamedDispatch, because
// InvokeMember switches on the name's position. Lines and calls are kept apart, so clearing the
// pane empties only lines.
enum Member { PrintOutput, ShowOutputWindow, HideOutputWindow, ClearOutputWindow, SaveAllFiles, GetTopFile,
              GetOpenFile };

void ReturnObject(IDispatch* object, VARIANT* result)
{
    if (!result)
        return;
    // The caller releases the object in the returned VARIANT, so it needs a reference of its own;
    // a null object is a valid answer meaning there is none.
    if (object)
        object->AddRef();
    V_VT(result) = VT_DISPATCH;
    V_DISPATCH(result) = object;
}

} // namespace

BuildPane::BuildPane()
    : NamedDispatch({L"PrintOutput", L"ShowOutputWindow", L"HideOutputWindow", L"ClearOutputWindow",
                     L"SaveAllFiles", L"GetTopFile", L"GetOpenFile"})
{
}

long BuildPane::IndexOf(const std::string& line) const
{
    const auto found = std::find(lines.begin(), lines.end(), line);
    return found == lines.end() ? -1 : static_cast<long>(found - lines.begin());
}

HRESULT BuildPane::InvokeMember(std::size_t index, DISPPARAMS& parameters, VARIANT* result)
{
    // Recorded before the argument check, so a rejected PrintOutput counts too.
    calls.push_back(MemberName(index));
    switch (index) {
    case PrintOutput:
        if (parameters.cArgs != 1 || V_VT(&parameters.rgvarg[0]) != VT_BSTR)
            return DISP_E_TYPEMISMATCH;
        lines.push_back(velkast::com::AnsiFromBstr(V_BSTR(&parameters.rgvarg[0])));
        return S_OK;
    case ShowOutputWindow:
        shown = true;
        return S_OK;
    case HideOutputWindow:
        shown = false;
        return S_OK;
    case ClearOutputWindow:
        lines.clear();
        return S_OK;
    case GetTopFile:
        ReturnObject(topFile, result);
        return S_OK;
    case GetOpenFile:
        ReturnObject(openWindow, result);
        return S_OK;
    default:
        return S_OK;
    }
}

} // namespace cbuilder::win::testing
