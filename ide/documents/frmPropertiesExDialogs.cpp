// The "..." and delete buttons of the property window: a colour, a picture
// or a font chosen in the common dialogs, and the event handlers that the
// builder add-in creates, opens and removes.
#include "frmPropertiesEx.h"

#include "DesignSurface.h"
#include "ProjectModel.h"
#include "PropertyValueTexts.h"
#include "clsDocuments.h"

#include "AddInEvents.h"
#include "FormClassName.h"
#include "LateBound.h"
#include "frmProjectEx.h"
#include "mdlCommonDialog.h"

#include "Application.h"
#include "Bstr.h"
#include "DispatchDriver.h"

#include <filesystem>

namespace velkast::documents {

namespace {

constexpr long kNewHandlerEvent = 64;
constexpr long kRemoveHandlerEvent = 65;
constexpr wchar_t kClassProperty[] = L"___CClass";

}

// The tag decides what the click does. PickupPresentation set it together with the editor, and
// cmdDelete_Click reads the same text from its own button: empty leads to the event handler, 512
// to a colour, 516 to a picture, 513 to a font.
void frmPropertiesEx::cmdSelect_Click()
{
    if (!surface_ || !props_)
        return;
    const std::wstring name = grid_.GetCurrentName();
    const std::wstring value = grid_.GetCurrentValue();
    if (cmdSelect.Tag.empty()) {
        OpenEventHandler(name, value);
        return;
    }
    // A write can end in a rebuild of the grid, which the timer runs later. cmdUpdateTimer_Timer
    // selects this row again and puts the field back to -1. Event rows return above and leave it
    // alone.
    rowToReselect_ = static_cast<short>(grid_.GetSelectedRow());
    if (cmdSelect.Tag == L"512")
        ChooseColour(name, value);
    else if (cmdSelect.Tag == L"516")
        ChoosePicture(name);
    else if (cmdSelect.Tag == L"513")
        ChooseFont(name);
    FocusBox();
}

void frmPropertiesEx::ChooseColour(const std::wstring& name, const std::wstring& value)
{
    long colour = 0;
    if (!shell::ColorDialog(this, GetColorValue(value), colour))
        return;
    // The property set takes its values as text, so the colour goes in as a decimal number: 255 is
    // written as "255". A result below zero counts as a refusal and is shown to the user.
    const long result = PropertySet(props_.Get()).SetPropertyValue(name, std::to_wstring(colour), true);
    if (result < 0)
        ReportCannotSet(result);
}

void frmPropertiesEx::ChoosePicture(const std::wstring& name)
{
    std::wstring filter = kPictureFilter;
    const std::wstring path = shell::OpenDialog(this, filter, kPictureDialogTitle,
                                                std::filesystem::current_path().wstring(), L"", true);
    // An empty path means that nothing was chosen. It must not reach the write below, because an
    // empty text is what cmdDelete_Click writes to remove a picture.
    if (path.empty())
        return;
    const long result = PropertySet(props_.Get()).SetPropertyValue(name, path, true);
    if (result < 0)
        ReportCannotSet(result);
}

// The chosen font replaces the property's font object itself.
void frmPropertiesEx::ChooseFont(const std::wstring& name)
{
    com::ComPtr<IDispatch> current =
        shell::ObjectRef(shell::GetMember(props_.Get(), L"Font", {com::Variant(name)}));
    // Stays null when the property holds no font or its object does not offer IFont; the dialog is
    // then called without a font to start from.
    com::ComPtr<IFont> font;
    if (current)
        current->QueryInterface(IID_IFont, reinterpret_cast<void**>(font.Receive()));
    com::ComPtr<IFont> chosen = shell::FontDialog(this, font.Get());
    if (!chosen)
        return;
    com::ComPtr<IDispatch> chosenObject;
    // The property call carries objects as IDispatch, so the chosen IFont is first asked for that
    // interface.
    chosen->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(chosenObject.Receive()));
    const com::Variant arguments[] = {com::Variant(name), com::Variant(chosenObject.Get())};
    com::DispatchDriver set(props_.Get());
    // PROPERTYPUTREF assigns the object reference, where a plain PROPERTYPUT would mean assignment
    // by value. The property is indexed, so its name goes before the font in the arguments.
    const HRESULT hr = set.Invoke(L"Font", DISPATCH_PROPERTYPUTREF, arguments, nullptr);
    // A refused font is thrown as a runtime error, unlike a refused colour or picture, which comes
    // back as a negative number and ends in a message.
    if (FAILED(hr))
        throw errors::RuntimeError(shell::ErrorNumberOf(hr),
                                   com::AnsiFromWide(shell::ErrorTextOf(hr, set.ErrorDescription())));
}

void frmPropertiesEx::ReportCannotSet(long result)
{
    forms::MsgBox(CannotSetPropertyMessage(result), forms::vbOKOnly, forms::App().Title);
}

// The code of the handler, opened in its code window.
void frmPropertiesEx::ViewHandler(const std::wstring& eventName)
{
    shell::frmProjectEx* workspace = shell::frmProjectEx::Instance();
    if (!workspace)
        return;
    // Two different objects answer here: the surface's own properties give the class, while the
    // selected object gives the handler's name for the event.
    const std::wstring className = DesignSurface(surface_.Get()).Properties().GetPropertyValue(kClassProperty);
    const std::wstring handler = shell::TextOf(shell::CallMember(props_.Get(), L"GetEventText", {com::Variant(eventName)}));
    workspace->ViewEvent(className, handler);
}

// An event with a handler opens it; one without asks the builder add-in to
// create it first.
void frmPropertiesEx::OpenEventHandler(const std::wstring& name, const std::wstring& value)
{
    if (!value.empty()) {
        ViewHandler(name);
        return;
    }
    // Without a class name there is nothing to ask the add-in for, and only the status text is set
    // at the end.
    const std::wstring className = shell::GetFormClassName(surface_.Get());
    if (!className.empty()) {
        const com::ComPtr<IDispatch> formClass = FindProjectClass(className, kImplementationFiles);
        // The answer text is split into a failure mark and a handler name. No failure with an
        // empty name means that no handler was made, so the event stays as it was.
        const NewHandlerAnswer answer = ReadNewHandlerAnswer(shell::TextOf(shell::DispatchAddInEvent(
            kNewHandlerEvent, com::Variant(name), com::Variant(formClass.Get()), com::Variant(props_.Get()))));
        if (answer.builderFailed) {
            forms::MsgBox(kBuilderFailedMessage, forms::vbOKOnly | forms::vbCritical, forms::App().Title);
            return;
        }
        if (!answer.handler.empty()) {
            // The name has to be stored first: SelectControl brings it into the grid, and
            // ViewHandler reads it back through GetEventText. On the events tab UpdateValues
            // returns false, so SelectControl asks for a rebuild.
            shell::CallMember(props_.Get(), L"SetEventText", {com::Variant(name), com::Variant(answer.handler)});
            SelectControl(props_.Get(), surface_.Get());
            ViewHandler(name);
        }
    }
    Documents().SetStatusText(L"Ready", 0);
}

void frmPropertiesEx::cmdDelete_Click()
{
    if (!surface_ || !props_)
        return;
    const std::wstring name = grid_.GetCurrentName();
    const std::wstring value = grid_.GetCurrentValue();
    if (cmdDelete.Tag.empty()) {
        const std::wstring className = shell::GetFormClassName(surface_.Get());
        if (className.empty())
            return;
        const com::ComPtr<IDispatch> formClass = FindProjectClass(className, kImplementationFiles);
        // The class comes before the event name here, the reverse of the order used when a handler
        // is created.
        const com::Variant answer = shell::DispatchAddInEvent(kRemoveHandlerEvent, com::Variant(formClass.Get()),
                                                              com::Variant(name), com::Variant(value));
        // Only a plain True from the add-in clears the event; with other answers the handler's
        // name stays in place.
        if (shell::AnswerToBoolean(answer) == shell::AnswerTruth::True) {
            shell::CallMember(props_.Get(), L"SetEventText", {com::Variant(name), com::Variant(L"")});
            SelectControl(props_.Get(), surface_.Get());
        }
        return;
    }
    // Besides events, pictures are the one kind of value that this button removes. With another
    // tag the click does nothing.
    if (cmdDelete.Tag == L"516") {
        rowToReselect_ = static_cast<short>(grid_.GetSelectedRow());
        // The row already shows that there is no picture, so nothing is written.
        if (value == kNoPicture)
            return;
        const long result = PropertySet(props_.Get()).SetPropertyValue(name, L"", true);
        if (result < 0)
            ReportCannotSet(result);
    }
}

}
