// The "Code snippet wizard".
#include "frmCodeToolbox.h"

#include "WizardHostLayout.h"

#include "DialogHandler.h"
#include "LateBound.h"
#include "UtilsEditor.h"

#include "FormPlacement.h"
#include "RuntimeError.h"

namespace cbuilder::codegen {

using win::Ansi;
using win::AnsiArgument;
using win::AnsiOf;
using win::CallMember;
using win::DispatchDriver;
using win::GetMember;
using win::NumberOf;
using win::ObjectOf;
using win::Variant;
using win::Wide;

namespace {

const char kModule[] = "frmCodeToolbox";
constexpr std::int16_t kDefinitionFile = 2;

} // namespace

frmCodeToolbox::frmCodeToolbox(LibraryState& library, IDispatch* projectTree)
    : Form(L"frmCodeToolbox", velkast::forms::FormDesign{L"Code snippet wizard", 0, 0, 6705, 4470,
                                                          velkast::forms::vbFixedDialog, false,
                                                          velkast::forms::vbTwips, false}),
      library_(library),
      projectTree_(projectTree)
{
    cmdFinish.Default = true;
    cmdCancel.Cancel = true;
    cmdHelp.Click = [this] { cmdHelp_Click(); };
    cmdPrev.Click = [this] { cmdPrev_Click(); };
    cmdNext.Click = [this] { cmdNext_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdFinish.Click = [this] { cmdFinish_Click(); };
    // The engine reports back through these two callbacks: step changes drive the buttons, and
    // generated text collects in code_.
    wz.NewStep = [this](long step, long total) { wz_NewStep(step, total); };
    wz.DataGenerated = [this](const std::wstring& data, const std::wstring& source) {
        wz_DataGenerated(data, source);
    };
}

std::vector<velkast::forms::ControlLayout> frmCodeToolbox::Layout()
{
    return WizardHostLayout({wz, L"wz", cmdHelp, cmdPrev, cmdNext, cmdCancel, cmdFinish});
}

// Runs one wizard session and blocks until the dialog hides. The class members are added before
// the description is loaded and the default values are set, so both can draw on them. Code and the
// valid flag are reset first, so nothing from an earlier session leaks into the answer.
std::string frmCodeToolbox::GetCode(IDispatch* formClass, const std::string& wizardDescription)
{
    code_.clear();
    valid_ = false;
    Load();
    velkast::forms::CentreOnScreen(*this);
    // Both stay disabled until wz_NewStep reports a position that allows them.
    cmdPrev.SetEnabled(false);
    cmdFinish.SetEnabled(false);
    wz.Clear();
    wz.AddVariable(L"", L"CONTROLS", L"");
    AddControlsVariable(formClass);
    try {
        wz.SetXMLDefintion(Wide(wizardDescription));
    } catch (const velkast::errors::RuntimeError&) {
        // Leaves before Show, so a description that fails to load never opens the dialog. Only
        // RuntimeError is caught; other exceptions reach the caller.
        return {};  // the engine has shown why
    }
    wz.InitDefaultValues();
    Show(true);
    // Text may have collected in code_ without a successful Finish, so valid_ decides whether it
    // counts.
    return valid_ ? code_ : std::string();
}

// The members of the class as its definition file declares them.
void frmCodeToolbox::AddControlsVariable(IDispatch* formClass)
{
    // Without a class or project tree the CONTROLS list stays empty and the wizard still runs; the
    // same holds when no definition is found below.
    if (!formClass || !projectTree_)
        return;
    DispatchDriver cls(formClass);
    const std::string className = AnsiOf(GetMember(cls, L"Name"));
    DispatchDriver tree(projectTree_);
    DispatchDriver files = ObjectOf(GetMember(tree, L"files"));
    DispatchDriver definition = ObjectOf(
        CallMember(files, L"FindClass", {AnsiArgument(className), Variant(static_cast<short>(kDefinitionFile))}));
    if (!definition.Object())
        return;
    const long count = NumberOf(GetMember(definition, L"CountVars"));
    // The model counts members from 1. An index that yields no object is skipped, which leaves a
    // gap in the LIST numbers rather than renumbering the rest.
    for (long index = 1; index <= count; ++index) {
        DispatchDriver variable = ObjectOf(GetMember(definition, L"var", {Variant(index)}));
        if (variable.Object())
            AddMemberVariable(index, AnsiOf(GetMember(variable, L"Name")), AnsiOf(GetMember(variable, L"Params")));
    }
}

// Adds a node and its children, so the parent must exist before its values. Member 3 becomes
// CONTROLS/LIST3 with VALUE (its name) and TYPE; GET, SET and STRING follow only for a type
// IsVelkControl recognises, so a description can tell the two kinds apart by their presence.
void frmCodeToolbox::AddMemberVariable(long number, const std::string& name, const std::string& type)
{
    const std::wstring item = L"LIST" + std::to_wstring(number);
    const std::wstring parent = L"CONTROLS/" + item;
    wz.AddVariable(L"CONTROLS", item, L"");
    wz.AddVariable(parent, L"VALUE", Wide(name));
    wz.AddVariable(parent, L"TYPE", Wide(type));
    std::string get, set;
    bool isText = false;
    if (!IsVelkControl(type, get, set, isText))
        return;
    wz.AddVariable(parent, L"GET", Wide(get));
    wz.AddVariable(parent, L"SET", Wide(set));
    wz.AddVariable(parent, L"STRING", isText ? L"1" : L"0");
}

// On false the output arguments are left as they were. The codegen:: prefix is needed:
// unqualified, the name would find this member instead of the free function.
bool frmCodeToolbox::IsVelkControl(const std::string& type, std::string& get, std::string& set, bool& isText)
{
    const std::optional<VelkControlAccess> access = codegen::IsVelkControl(type);
    if (!access)
        return false;
    get = access->get;
    set = access->set;
    isText = access->isText;
    return true;
}

// With three steps, step 1 enables Next, step 2 Previous and Next, and step 3 Previous and Finish.
// A wizard of a single step starts with Finish alone.
void frmCodeToolbox::wz_NewStep(long StepNumber, long TotalSteps)
{
    const bool last = StepNumber >= TotalSteps;
    cmdPrev.SetEnabled(StepNumber > 1);
    cmdNext.SetEnabled(!last);
    cmdFinish.SetEnabled(last);
}

void frmCodeToolbox::wz_DataGenerated(const std::wstring& Data, const std::wstring&)
{
    // Appends, because the engine may deliver several pieces in one session; they are joined in
    // order of arrival with no separator.
    code_ += Ansi(Data);
}

void frmCodeToolbox::cmdNext_Click()
{
    win::RunHandler(library_, kModule, "cmdNext_Click", [this] { wz.GotoNextStep(); });
}

void frmCodeToolbox::cmdPrev_Click()
{
    win::RunHandler(library_, kModule, "cmdPrev_Click", [this] {
        if (wz.Step() > 1)
            wz.GotoPrevStep();
    });
}

void frmCodeToolbox::cmdFinish_Click()
{
    win::RunHandler(library_, kModule, "cmdFinish_Click", [this] {
        // When the engine refuses to finish, the dialog stays open and valid_ stays false, so the
        // user can correct the input or cancel.
        if (!wz.Finish())
            return;
        valid_ = true;
        Hide();
    });
}

// Needs no reset of valid_: only a successful Finish sets it, and that hides the dialog at once.
void frmCodeToolbox::cmdCancel_Click()
{
    Hide();
}

void frmCodeToolbox::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    if (UnloadMode != velkast::forms::vbFormControlMenu)
        return;
    // Refuses the unload and takes the Cancel path, so the modal Show in GetCode returns and the
    // answer is empty.
    Cancel = 1;
    cmdCancel_Click();
}

void frmCodeToolbox::cmdHelp_Click()
{
    PresentFormHelp(library_, HelpContextID, "");
}

} // namespace cbuilder::codegen
