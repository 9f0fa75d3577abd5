// The new class dialog of the wrapper offer and of the exported class.
#include "frmInsertAX.h"

#include "HelpContexts.h"

#include "frmChangeFileName.h"

#include "DialogHandler.h"
#include "UtilsEditor.h"

#include "FormPlacement.h"

namespace cbuilder::comexport {

namespace {

// Keeps a class name and its two file names in step while the programmer edits them, and reports
// whether the proposal was accepted. InitDialog must run before the dialog is shown: it stores the
// opening names that txtClassName_Change falls back on and clears the previous result. Each file
// field's Tag decides whether it still follows the class name. Yes and No both end by hiding the
// window, so the caller can still read the fields before unloading it.
bool IsUnderscoresOnly(const std::wstring& text)
{
    return text.find_first_not_of(L'_') == std::wstring::npos;
}

} // namespace

frmInsertAX::frmInsertAX(const LibraryState& library)
    : Form(L"frmInsertAX", velkast::forms::FormDesign{WrapperCaption, 0, 0, 5400, 3240, velkast::forms::vbFixedDialog,
                                                      false, velkast::forms::vbTwips, false}),
      library_(library)
{
    HelpContextID = AddMemberHelpContext;
    // Enter presses Yes and Esc presses No.
    cmdYes.Default = true;
    cmdNo.Cancel = true;
    txtClassName.Change = [this] { txtClassName_Change(); };
    cmdChangeImplementation.Click = [this] { ChangeFileName(0); };
    cmdChangeDefinition.Click = [this] { ChangeFileName(1); };
    cmdYes.Click = [this] { cmdYes_Click(); };
    cmdNo.Click = [this] { cmdNo_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
}

std::vector<velkast::forms::ControlLayout> frmInsertAX::Layout()
{
    // Positions and sizes are in twips: left, top, width, height. The "..." buttons end at 4800 +
    // 375 = 5175, flush with the class name box at 1680 + 3495.
    return {{&lblExplanation, L"lblExplanation",
             L"The control you have placed on the form has no wrapper class in the project. Do you want to create "
             L"it now?",
             120, 120, 5055, 615},
            {&lblClassName, L"lblClassName", L"&Class prefix:", 120, 870, 1455, 255},
            {&txtClassName, L"txtClassName", L"", 1680, 840, 3495, 300},
            {&lblImplementation, L"lblImplementation", L"&Implementation:", 120, 1290, 1455, 255},
            {&txtImplementation, L"txtImplementation", L"", 1680, 1260, 3015, 300},
            {&cmdChangeImplementation, L"cmdChangeImplementation", L"...", 4800, 1260, 375, 300},
            {&lblDefinition, L"lblDefinition", L"&Definition:", 120, 1710, 1455, 255},
            {&txtDefinition, L"txtDefinition", L"", 1680, 1680, 3015, 300},
            {&cmdChangeDefinition, L"cmdChangeDefinition", L"...", 4800, 1680, 375, 300},
            {&cmdYes, L"cmdYes", L"Yes, create", 960, 2280, 1335, 375},
            {&cmdNo, L"cmdNo", L"No, don't create", 2400, 2280, 1575, 375},
            {&cmdHelp, L"cmdHelp", L"&Help", 4080, 2280, 1095, 375}};
}

void frmInsertAX::InitDialog(const std::string& className, const std::string& implementation,
                             const std::string& definition, const std::string& caption)
{
    Load();
    // While this is set, txtClassName_Change returns at once, so filling in the class name does
    // not derive file names in place of those passed in.
    initialising_ = true;
    result_ = false;
    txtClassName.SetText(win::Wide(className));
    txtImplementation.SetCaption(win::Wide(implementation));
    txtDefinition.SetCaption(win::Wide(definition));
    // Both file names follow the class name again, even if one was chosen in an earlier use of the
    // dialog.
    txtImplementation.Tag = txtDefinition.Tag = L"0";
    className_ = className;
    implementation_ = implementation;
    definition_ = definition;
    velkast::forms::CentreOnScreen(*this);
    SetCaption(win::Wide(caption));
    if (win::Wide(caption) != WrapperCaption)
        lblClassName.SetCaption(L"&Clas name:");
    initialising_ = false;
}

void frmInsertAX::SetHelpText(const std::string& text)
{
    lblExplanation.SetCaption(win::Wide(text));
    cmdYes.SetCaption(L"OK");
    cmdNo.SetCaption(L"Cancel");
}

// The fields follow the class name, back to the names the dialog was opened
// with for that class name; a name the programmer chose stays.
void frmInsertAX::txtClassName_Change()
{
    const std::wstring name = txtClassName.Text();
    // An empty name or one made of underscores alone leaves the file names as they were, so no
    // field turns into ".cpp" or "_.h" halfway through typing.
    if (initialising_ || name.empty() || IsUnderscoresOnly(name))
        return;
    // Opened with CFoo, Foo.cpp and Foo.h, typing CBar gives CBar.cpp and CBar.h, and typing CFoo
    // again brings back Foo.cpp and Foo.h. The two fields are tested separately, so one can stay
    // fixed while the other follows.
    const bool kept = win::Ansi(name) == className_;
    if (txtImplementation.Tag != L"1")
        txtImplementation.SetCaption(kept ? win::Wide(implementation_) : name + L".cpp");
    if (txtDefinition.Tag != L"1")
        txtDefinition.SetCaption(kept ? win::Wide(definition_) : name + L".h");
}

void frmInsertAX::ChangeFileName(int which)
{
    win::RunHandler(library_, "frmInsertAX", "ChangeFileName", [&] {
        codegen::frmChangeFileName dialog(library_);
        dialog.InitDialog(which == 0 ? txtImplementation : txtDefinition);
        dialog.Show(true);
        dialog.Unload();
    });
}

void frmInsertAX::cmdYes_Click()
{
    if (txtImplementation.Caption().empty() || txtDefinition.Caption().empty())
        return;
    // An unset CanCreate accepts; it is tested first because calling an empty std::function
    // throws.
    if (CanCreate && !CanCreate())
        return;
    result_ = true;
    Hide();
}

void frmInsertAX::cmdNo_Click()
{
    result_ = false;
    Hide();
}

void frmInsertAX::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // Only the window's own close command is turned into a No. Other unloads, such as the caller's
    // Unload, must go through.
    if (UnloadMode != velkast::forms::vbFormControlMenu)
        return;
    // Cancelling the unload keeps the window loaded, and it is hidden as by the No button.
    Cancel = 1;
    cmdNo_Click();
}

void frmInsertAX::cmdHelp_Click()
{
    PresentFormHelp(library_, HelpContextID, "");
}

} // namespace cbuilder::comexport
