// What a newly placed control gets, by its kind and status bits.
#include "DesignerRecorders.h"
#include "NewControlDefaults.h"

#include <gtest/gtest.h>

namespace cbuilder::codegen {
namespace {

using testing::RecordingProperties;
using Strings = std::vector<std::string>;

// One row of the table: a class text and status bits go in, and the recorded calls must come out.
// The text in `what` appears only in the failure message, to tell which row broke.
struct NewControlCase {
    const char* what;
    const char* classText;
    std::uint32_t status;
    // Compared as a whole list, so an extra, lost or reordered call fails the row. An empty list
    // means the control must not be touched at all, not even sorted.
    Strings calls;
};

const Strings focusEvents = {"Event GotFocus=", "Event LostFocus=", "Event MouseOut="};

TEST(NewControlDefaults, PropertiesAndEventsByKind)
{
    // The rows also fix which rule wins. The invisible bit beats the button and label bits: the
    // dialog row has the button bit, yet gets neither Default nor Cancel, and it loses Visible,
    // TabStop, TabIndex and the focus events too. A shape's class text beats the status bits in
    // the same way, in either letter case.
    const std::vector<NewControlCase> cases = {
        {"command button", "Control!Button", OLEMISC_ACTSLIKEBUTTON,
         {"Property Visible=-1 - True", "Property Tag=", "Property (ControlClass)=<default>",
          "Property TabStop=-1 - True", "Property TabIndex=0", "Property Default=0 - False",
          "Property Cancel=0 - False", "Event GotFocus=", "Event LostFocus=", "Event MouseOut=", "SortProperties",
          "SortEvents"}},
        {"label", "Control!Label", OLEMISC_ACTSLIKELABEL,
         {"Property Visible=-1 - True", "Property Tag=", "Property (ControlClass)=<default>",
          "Property TabIndex=0", "Event MouseOut=", "SortProperties", "SortEvents"}},
        {"text box", "Control!TextBox", 0,
         {"Property Visible=-1 - True", "Property Tag=", "Property (ControlClass)=<default>",
          "Property TabStop=-1 - True", "Property TabIndex=0", "Event GotFocus=", "Event LostFocus=",
          "Event MouseOut=", "SortProperties", "SortEvents"}},
        {"invisible at run time", "MSComDlg.CommonDialog", OLEMISC_INVISIBLEATRUNTIME | OLEMISC_ACTSLIKEBUTTON,
         {"Property Tag=", "Property (ControlClass)=<default>", "Event MouseOut=", "SortProperties", "SortEvents"}},
        {"invisible label", "Control!Label", OLEMISC_INVISIBLEATRUNTIME | OLEMISC_ACTSLIKELABEL,
         {"Property Tag=", "Property (ControlClass)=<default>", "Event MouseOut=", "SortProperties", "SortEvents"}},
        {"shape", "Shape!Rect", OLEMISC_ACTSLIKEBUTTON, {}},
        {"shape in capitals", "SHAPE!POLY", 0, {}},
    };
    for (const NewControlCase& test : cases) {
        // A new recorder for each row, since `calls` would otherwise still hold the previous row's
        // entries.
        RecordingProperties control;
        control.classText = test.classText;
        AddNewControlDefaults(control, test.status, false);
        EXPECT_EQ(control.calls, test.calls) << test.what;
    }
}

TEST(NewControlDefaults, OnlyActiveXControlsAreOfferedAWrapperWhenTheOptionAsks)
{
    // Class text, the wrapper option, and whether the offer is expected. The built-in kinds are
    // recognised without regard to case, as "control!textbox" and "mdiwindow" show, and a bare
    // class id counts as ActiveX just as a program id does.
    const std::vector<std::tuple<const char*, bool, bool>> cases = {
        {"Hilitor.Editor", true, true},
        {"{8E27C92B-1264-101C-8A2F-040224009C02}", true, true},
        {"Hilitor.Editor", false, false},
        {"Control!Button", true, false},
        {"control!textbox", true, false},
        {"CONTROL!Label", true, false},
        {"Shape!Circle", true, false},
        {"Form", true, false},
        {"mdiwindow", true, false},
        {"MDIFrame", true, false},
    };
    for (const auto& [classText, option, offered] : cases) {
        RecordingProperties control;
        control.classText = classText;
        // Only the returned offer matters here; status 0 keeps the bits out of the decision.
        EXPECT_EQ(AddNewControlDefaults(control, 0, option), offered) << classText << " " << option;
    }
}

} // namespace
} // namespace cbuilder::codegen
