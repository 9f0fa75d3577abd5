// Builder, the C++ builder add-in object: the IDE creates it as
// "VelkCBuilder.Builder", connects it with event 250 and then drives it only
// through OnEvent, whose event numbers reach the parts of the library that
// serve them. The form services, the class insertion and the import tool are
// handed the same object and call back into it.
#pragma once

#include "VelkCBuilder.h"

#include "clsClasses.h"
#include "clsCodeBox.h"
#include "clsEvents.h"
#include "clsPaintForm.h"
#include "clsSaveForm.h"

#include "DualObject.h"
#include "Variant.h"

#include <memory>

namespace cbuilder::addin {

class EventArguments;

class Builder final : public velkast::com::DualObject<_Builder> {
public:
    Builder();

    // _Builder
    STDMETHODIMP OnEvent(long eventID, VARIANT p1, VARIANT p2, VARIANT p3, VARIANT* answer) override;
    STDMETHODIMP GetID(long* id) override;
    STDMETHODIMP GetLongName(BSTR* name) override;
    STDMETHODIMP GetPresentationPicture(IPictureDisp** picture) override;

    // The event-handler service, made on first use.
    codegen::clsEvents& GetEvents();

    IDispatch* Dispatch() { return static_cast<_Builder*>(this); }

protected:
    const wchar_t* SourceName() const override { return L"VelkCBuilder.Builder"; }

private:
    ~Builder() override;

    // The event table: answer is "0" on entry and set by the events that
    // answer something else.
    void HandleEvent(long eventID, const EventArguments& arguments, velkast::com::Variant& answer);
    void HandleDesignerEvent(long eventID, const EventArguments& arguments, velkast::com::Variant& answer);
    void HandleProjectEvent(long eventID, const EventArguments& arguments, velkast::com::Variant& answer);
    void HandleAddinEvent(long eventID, const EventArguments& arguments, velkast::com::Variant& answer);

    // Events 250 and 251.
    void Connect(const EventArguments& arguments);
    void Disconnect();

    codegen::clsSaveForm& FormService();
    comexport::clsClasses& ClassService();
    codegen::clsPaintForm& FramePainter();

    std::unique_ptr<codegen::clsSaveForm> formService_;
    std::unique_ptr<codegen::clsEvents> eventService_;
    std::unique_ptr<comexport::clsClasses> classService_;
    std::unique_ptr<codegen::clsPaintForm> framePainter_;
    std::unique_ptr<codegen::clsCodeBox> codeBox_;
};

} // namespace cbuilder::addin
