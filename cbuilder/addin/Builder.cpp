// The builder add-in object: identity, OnEvent and its member services.
#include "Builder.h"

#include "AddinLibrary.h"
#include "EventArguments.h"
#include "ProjectIcon.h"
#include "ResourcePictures.h"

#include "Bstr.h"
#include "ErrorHandler.h"
#include "Retval.h"

namespace cbuilder::addin {

using velkast::com::Variant;

// Receives the IDE's calls and passes each event to the table, turning exceptions into a message
// so that none crosses the COM boundary. The services behind the events are made on first use and
// then kept by this object. They work on the shared library state, and the form and class services
// are also given this object's dispatch pointer to call back through.
Builder::Builder()
{
    velkast::errors::ConfigureErrorHandler(
        {velkast::com::WideFromAnsi(Library().state.builderFolder + "\\velkast.err"), L""});
}

Builder::~Builder()
{
    // Covers a release without event 251. After that event it runs a second time, which finds the
    // console empty and resets pointers that are already null.
    Disconnect();
}

STDMETHODIMP Builder::OnEvent(long eventID, VARIANT p1, VARIANT p2, VARIANT p3, VARIANT* answer)
{
    if (!answer)
        return E_POINTER;
    // This default is what the caller gets when a handler sets nothing or throws before setting
    // its answer.
    Variant made(L"0");
    try {
        HandleEvent(eventID, EventArguments(p1, p2, p3), made);
    } catch (...) {
        Library().state.messages->ReportUnexpectedError("Builder", "OnEvent", std::current_exception());
    }
    // The out parameter may hold garbage, and VariantCopy clears its target first, so it must be
    // initialised before the copy.
    VariantInit(answer);
    return VariantCopy(answer, const_cast<VARIANT*>(&made.Get()));
}

STDMETHODIMP Builder::GetID(long* id)
{
    // Projects of this add-in record the id 0.
    return velkast::com::Retval(id, [] { return 0L; });
}

STDMETHODIMP Builder::GetLongName(BSTR* name)
{
    return velkast::com::Retval(name, [] { return SysAllocString(L"C++ Builder"); });
}

STDMETHODIMP Builder::GetPresentationPicture(IPictureDisp** picture)
{
    if (!picture)
        return E_POINTER;
    *picture = IconPicture(L"MainIcon").Detach();
    // Detach gave the reference to the caller, who must release it; a null picture becomes a
    // failure instead of S_OK.
    return *picture ? S_OK : Fail(L"The library has no icon MAINICON");
}

codegen::clsEvents& Builder::GetEvents()
{
    if (!eventService_) {
        AddinLibrary& library = Library();
        eventService_ = std::make_unique<codegen::clsEvents>(library.state, library.documents);
    }
    return *eventService_;
}

codegen::clsSaveForm& Builder::FormService()
{
    if (!formService_) {
        formService_ = std::make_unique<codegen::clsSaveForm>(Library().state);
        formService_->Init(Dispatch());
        formService_->UseProjectResource(*Library().projectResource);
    }
    return *formService_;
}

comexport::clsClasses& Builder::ClassService()
{
    if (!classService_) {
        classService_ = std::make_unique<comexport::clsClasses>(Library().state);
        classService_->Init(Dispatch());
    }
    return *classService_;
}

codegen::clsPaintForm& Builder::FramePainter()
{
    if (!framePainter_) {
        // The console window draws the caption: it is hidden and lives from
        // connect to disconnect.
        auto captionSource = [] { return Library().console ? Library().console->hWnd() : nullptr; };
        // The lambda looks the console up at each call instead of keeping its handle, so it yields
        // null after disconnect and the new window after another connect.
        framePainter_ = std::make_unique<codegen::clsPaintForm>(captionSource, ProjectIcon);
    }
    return *framePainter_;
}

} // namespace cbuilder::addin
