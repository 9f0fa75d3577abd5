// The event wizard dialog.
#include "frmEventWizard.h"

#include "DesignSurface.h"
#include "LegalCppName.h"

#include "CFindFiles.h"
#include "LateBound.h"
#include "UtilsPaths.h"

#include "Application.h"
#include "BoldFont.h"
#include "Bstr.h"
#include "FormPlacement.h"
#include "RuntimeError.h"
#include "Settings.h"

#include <algorithm>
#include <cwctype>

namespace cbuilder::codegen {

using velkast::com::AnsiFromWide;
using velkast::com::WideFromAnsi;

namespace {

// Runs a dialog that settles an event handler's name and the code for its body. InitDialog resets
// the results, fills the code list and shows the name as editable or fixed; a name that is already
// listed hides the code choice. OK then either confirms with no code, with a wizard folder's
// static text, or switches to the engine page, where a later OK finishes the engine and its output
// arrives by event. Confirming and cancelling only hide the form, so the caller can read the
// results before it unloads the form, which stores the position.
constexpr const wchar_t* kNoCodeEntry = L"Don't create any code";
constexpr const wchar_t* kSettingsSection = L"EventWizard";
// The window's widths in twips on the first page (after the wizard page) and
// on the wizard page.
constexpr double kNarrowWidth = 3420;
// Wide enough for the Prev and Next buttons, which Layout puts at 3120 and 4380, outside or across
// the edge of the narrow first page.
constexpr double kWideWidth = 5880;
// The engine slides in from this many pixels above the explanation's bottom.
constexpr int kSlideStart = 15;
// The engine's margin from the client area's sides, in pixels.
constexpr int kEngineMargin = 5;

// Takes its argument by value and changes that copy, so the caller's string stays as it was.
std::wstring UpperCase(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towupper(c); });
    return text;
}

// A stored place in twips, or the fallback when there is none.
double StoredTwips(const wchar_t* key, double fallback)
{
    const std::wstring stored =
        velkast::forms::GetSetting(WideFromAnsi(LibraryState::Title), kSettingsSection, key);
    // std::stod throws on text that is no number and on one out of range; both end in the
    // fallback, so a damaged setting can't keep the dialog from opening.
    try {
        return stored.empty() ? fallback : std::stod(stored);
    } catch (const std::exception&) {
        return fallback;
    }
}

} // namespace

// The library reference and the documents pointer are stored as given, without taking ownership,
// so both must outlive the dialog.
frmEventWizard::frmEventWizard(const LibraryState& library, IDispatch* documents)
    : Form(L"frmEventWizard", velkast::forms::FormDesign{L"Event Wizard", 0, 0, 3330, 3930,
                                                         velkast::forms::vbFixedDialog, false,
                                                         velkast::forms::vbTwips, false}),
      library_(library),
      documents_(documents)
{
    cmbText.Sorted = true;
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    cmbText.Change = [this] { cmbText_Change(); };
    cmbText.Click = [this] { cmbText_Click(); };
    lstCode.Click = [this] { lstCode_Click(); };
    lstCode.ItemCheck = [this](long index) { lstCode_ItemCheck(index); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdPrev.Click = [this] { cmdPrev_Click(); };
    cmdNext.Click = [this] { cmdNext_Click(); };
    wz.NewStep = [this](long step, long total) { wz_NewStep(step, total); };
    wz.DataGenerated = [this](const std::wstring& data, const std::wstring& source) {
        wz_DataGenerated(data, source);
    };
}

std::vector<velkast::forms::ControlLayout> frmEventWizard::Layout()
{
    // Some controls share a place and are shown in turn: cmbText with txtHandler, and lblExisting
    // with lstCode. The place given for wz is provisional, since SlideEngineOpen moves it before
    // showing it.
    return {{&lblName, L"lblName", L"&Name of the event handler:", 120, 120, 3000, 255},
            {&cmbText, L"cmbText", L"", 120, 390, 3000, 315},
            {&txtHandler, L"txtHandler", L"", 120, 390, 3000, 285},
            {&lblCode, L"lblCode", L"&Code to insert:", 120, 780, 3000, 255},
            {&lstCode, L"lstCode", L"", 120, 1035, 3000, 1095},
            {&lblExisting, L"lblExisting", L"Existing function will be used to handle this event", 120, 1035,
             3000, 600},
            {&lblExpl, L"lblExpl", L"", 120, 2190, 3000, 720},
            {&cmdOK, L"cmdOK", L"OK", 480, 3030, 1155, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 1755, 3030, 1155, 375},
            {&cmdPrev, L"cmdPrev", L"<< &Prev", 3120, 3030, 1155, 375},
            {&cmdNext, L"cmdNext", L"&Next >>", 4380, 3030, 1155, 375},
            {&wz, L"wz", L"", 75, 120, 3090, 2790}};
}

void frmEventWizard::Form_Load()
{
    lblExisting.SetVisible(false);
    cmdPrev.SetVisible(false);
    cmdNext.SetVisible(false);
    wz.SetVisible(false);
    boldFont_ = velkast::forms::ShowInBold(txtHandler);
    // Centring comes first because the centred Left and Top are the fallbacks for the stored place
    // in the next call.
    velkast::forms::CentreOnScreen(*this);
    Move(StoredTwips(L"MainLeft", Left()), StoredTwips(L"MainTop", Top()), Width(), Height());
}

void frmEventWizard::Form_Unload(int&)
{
    const std::wstring title = WideFromAnsi(LibraryState::Title);
    // The cast drops fractions of a twip, so 1234.7 is stored as 1234.
    velkast::forms::SaveSetting(title, kSettingsSection, L"MainLeft", std::to_wstring(static_cast<long>(Left())));
    velkast::forms::SaveSetting(title, kSettingsSection, L"MainTop", std::to_wstring(static_cast<long>(Top())));
}

// Clears the results of an earlier run as well, so a cancelled dialog can't hand back old code or
// an old name.
void frmEventWizard::InitDialog(int mode, const std::string& text)
{
    Load();
    proposedName_ = text;
    txtHandler.SetCaption(WideFromAnsi(text));
    // The combo box gets the name in fixed mode too, though hidden, because the CheckName call at
    // the end reads it from there.
    cmbText.SetText(WideFromAnsi(text));
    result = false;
    m_textResult.clear();
    m_implementation.clear();
    m_AlreadyDefined = false;
    const bool editable = mode == editableNameMode;
    cmbText.SetVisible(editable);
    txtHandler.SetVisible(!editable);
    FillCodeList();
    // Entry 0, no code, is the choice when the dialog opens; FillCodeList has added it, so the
    // list is never empty here.
    SelectCodeEntry(0);
    CheckName(cmbText.Text());
}

std::string frmEventWizard::CodeWizardsFolder() const
{
    return library_.builderFolder + "\\Galery\\Code Wizards\\";
}

void frmEventWizard::FillCodeList()
{
    lstCode.Clear();
    lstCode.AddItem(kNoCodeEntry);
    const std::vector<std::string> entries = CFindFiles(*library_.os).FindDir(CodeWizardsFolder());
    // Starts at 1, so the first element FindDir returns is not listed. The folder names become the
    // entries' captions, and EntryFile builds its paths from them.
    for (std::size_t index = 1; index < entries.size(); ++index)
        lstCode.AddItem(WideFromAnsi(entries[index]));
}

// The comparison is exact and case-sensitive, as C++ names are: with "OnClick" in the list,
// "Onclick" counts as a new handler.
bool frmEventWizard::IsListedHandler(const std::wstring& name) const
{
    for (long index = 0; index < cmbText.ListCount(); ++index)
        if (cmbText.List(index) == name)
            return true;
    return false;
}

// An existing function already has its body, so the code list and its explanation give way to the
// notice that it will be used.
void frmEventWizard::CheckName(const std::wstring& name)
{
    const bool existing = IsListedHandler(name);
    lblCode.SetVisible(!existing);
    lstCode.SetVisible(!existing);
    lblExpl.SetVisible(!existing);
    lblExisting.SetVisible(existing);
}

void frmEventWizard::cmbText_Change()
{
    CheckName(cmbText.Text());
}

// The edit field takes the picked entry only after this event, so the
// entry itself is checked.
void frmEventWizard::cmbText_Click()
{
    const long picked = cmbText.ListIndex();
    // ListIndex is negative when no entry is picked; the typed text is checked then.
    CheckName(picked >= 0 ? cmbText.List(picked) : cmbText.Text());
}

void frmEventWizard::lstCode_Click()
{
    if (!selecting_)
        SelectCodeEntry(lstCode.ListIndex());
}

// A click on an entry's check box selects that entry; its mark stays.
void frmEventWizard::lstCode_ItemCheck(long index)
{
    if (!selecting_)
        SelectCodeEntry(index);
}

// Makes the check boxes act like option buttons: exactly the given entry is marked. With four
// entries and index 2, only the third keeps its mark.
void frmEventWizard::SelectCodeEntry(long index)
{
    // Without a selected entry the current marks and explanation stay.
    if (index < 0)
        return;
    // While this is set, lstCode_Click and lstCode_ItemCheck do nothing, so events raised by the
    // changes below can't call this method again.
    selecting_ = true;
    lstCode.SetListIndex(index);
    for (long entry = 0; entry < lstCode.ListCount(); ++entry)
        lstCode.SetChecked(entry, entry == index);
    selecting_ = false;
    lblExpl.SetCaption(WideFromAnsi(Explanation(index)));
}

// Entry 0 has no folder behind it and gets a fixed text; the others are explained by their own
// description.txt.
std::string frmEventWizard::Explanation(long index) const
{
    if (index == 0)
        return "No additional code will be generated inside function body";
    const std::string text = EntryFile(index, "description.txt");
    return text.empty() ? "No explanation available for this code" : text;
}

std::string frmEventWizard::EntryFile(long index, const char* fileName) const
{
    // For an entry "Loop" and the file "static.txt" the path ends in "\Galery\Code
    // Wizards\Loop\static.txt".
    const std::string path = CodeWizardsFolder() + AnsiFromWide(lstCode.List(index)) + "\\" + fileName;
    return library_.os->ReadFile(path).value_or(std::string());
}

// The visibility set by InitDialog tells the mode. A fixed name is returned as it was passed in,
// without a trip through the wide caption.
std::string frmEventWizard::ConfirmedName() const
{
    return cmbText.Visible() ? AnsiFromWide(cmbText.Text()) : proposedName_;
}

// The order of the tests matters: the name is settled first, an existing handler ends the dialog
// before any code is considered, and a visible engine is finished before the list entry is looked
// at again.
void frmEventWizard::cmdOK_Click()
{
    const long entry = lstCode.ListIndex();
    if (entry < 0 || (cmbText.Visible() && cmbText.Text().empty()))
        return;
    const std::string name = ConfirmedName();
    // Only a typed name is tested; a fixed one can't be changed by the user. The dialog stays open
    // for a correction.
    if (cmbText.Visible() && !velkast::codegen::IsLegalCppName(name)) {
        library_.ShowMessage("Enter legal C++ for the function");
        cmbText.SetFocus();
        return;
    }
    if (IsListedHandler(WideFromAnsi(name))) {
        m_AlreadyDefined = true;
        Confirm();
        return;
    }
    if (wz.Visible()) {
        // When Finish returns false the engine page stays open and nothing is confirmed.
        if (wz.Finish())
            Confirm();
        return;
    }
    if (entry == 0) {
        m_implementation.clear();
        Confirm();
        return;
    }
    // A static.txt with content makes the entry a fixed text. If it is missing, unreadable or
    // empty, the entry is run on the engine.
    const std::string fixedCode = EntryFile(entry, "static.txt");
    if (!fixedCode.empty()) {
        m_implementation = fixedCode;
        Confirm();
        return;
    }
    // Nothing is confirmed yet; the engine is now visible, so the next OK takes the Finish branch
    // above.
    PresentWizard(entry);
}

void frmEventWizard::Confirm()
{
    result = true;
    m_textResult = ConfirmedName();
    Hide();
}

void frmEventWizard::cmdCancel_Click()
{
    result = false;
    Hide();
}

void frmEventWizard::PresentWizard(long entry)
{
    const std::string description = CodeWizardsFolder() + AnsiFromWide(lstCode.List(entry)) + "\\wizdata.xml";
    // A missing file and an empty one are treated alike, before the window changes its size.
    if (library_.os->FileLength(description).value_or(0) == 0) {
        library_.ShowMessage("Sorry, it seems that this wizard is not installed correctly!");
        return;
    }
    ShowWizardPage();
    // Clear goes before the definition and the variables, and the default values are set last,
    // when the control and form lists are in place.
    wz.Clear();
    try {
        wz.SetXMLDefintion(WideFromAnsi(description));
    } catch (const velkast::errors::RuntimeError&) {
        // The engine has shown why the description does not load.
        ShowFirstPage();
        return;
    }
    AddControlVariables();
    AddFormVariables();
    wz.InitDefaultValues();
}

void frmEventWizard::ShowWizardPage()
{
    // Widened before the slide, because SlideEngineOpen takes the engine's width from the client
    // area.
    Move(Left(), Top(), kWideWidth, Height());
    cmdPrev.SetVisible(true);
    cmdNext.SetVisible(true);
    cmdOK.SetCaption(L"Finish");
    SlideEngineOpen();
}

// The engine grows upwards from the explanation's bottom to the name
// caption's top, one pixel at a time, painted at each step.
void frmEventWizard::SlideEngineOpen()
{
    // At 15 twips to the pixel the explanation ends at 2190 + 720 = 2910 twips, pixel 194, and the
    // name caption starts at pixel 8. The engine opens 15 pixels high at 179 and grows to 186
    // pixels.
    const int bottom = ScaleToPixelsY(lblExpl.Top() + lblExpl.Height());
    const int finalTop = ScaleToPixelsY(lblName.Top());
    RECT client;
    GetClientRect(hWnd(), &client);
    const double left = PixelsToScaleX(kEngineMargin);
    const double width = PixelsToScaleX(client.right - 2 * kEngineMargin);
    wz.Move(left, PixelsToScaleY(bottom - kSlideStart), width, PixelsToScaleY(kSlideStart));
    wz.SetVisible(true);
    wz.ZOrder(0);
    for (int top = bottom - kSlideStart - 1; top >= finalTop; --top) {
        wz.Move(left, PixelsToScaleY(top), width, PixelsToScaleY(bottom - top));
        // Lets the pending paint messages through; without it only the final size would be seen.
        velkast::forms::DoEvents();
    }
}

void frmEventWizard::ShowFirstPage()
{
    wz.SetVisible(false);
    cmdPrev.SetVisible(false);
    cmdNext.SetVisible(false);
    cmdOK.SetCaption(L"OK");
    Move(Left(), Top(), kNarrowWidth, Height());
}

// "_CONTROLS": first the choice of no control, then each control of the
// form being designed with its class.
void frmEventWizard::AddControlVariables()
{
    wz.AddVariable(L"", L"_CONTROLS", L"");
    AddListVariable(L"_CONTROLS", 1, L"(none)", L"none");
    win::DispatchDriver documents(documents_);
    DesignSurface form(win::ObjectOf(win::CallMember(documents, L"GetCurrentForm")).Object());
    // Without a current form the list keeps its "(none)" entry.
    if (form.IsNothing())
        return;
    // Number 1 is taken by "(none)", so the first control becomes LIST2.
    long number = 1;
    for (const std::string& name : form.ControlNames()) {
        ++number;
        AddListVariable(L"_CONTROLS", number, WideFromAnsi(name), WideFromAnsi(form.Item(name).GetClass()));
    }
}

// "_FORMS": each form file of the project by its name, at its position in
// the project's file list.
void frmEventWizard::AddFormVariables()
{
    wz.AddVariable(L"", L"_FORMS", L"");
    ProjectFiles& files = library_.projectTree->files();
    const std::int32_t count = files.Count();
    // Item counts from 1. Files of other types leave gaps in the numbers: forms at positions 1 and
    // 3 give LIST1 and LIST3.
    for (std::int32_t position = 1; position <= count; ++position) {
        std::shared_ptr<ProjectFile> file = files.Item(position);
        if (file && file->FileType() == FILETYPE_FORM)
            AddListVariable(L"_FORMS", position, WideFromAnsi(ExtractFilename(file->FileName(), true)));
    }
}

// Builds one branch of the engine's variable tree. A control "Edit1" of class "CEdit" with number
// 2 becomes "_CONTROLS/LIST2" with VALUE "Edit1" and TYPE "CEdit"; without a type, as for forms,
// TYPE is left out.
void frmEventWizard::AddListVariable(const std::wstring& list, long number, const std::wstring& value,
                                     const std::wstring& type)
{
    const std::wstring entry = L"LIST" + std::to_wstring(number);
    wz.AddVariable(list, entry, L"");
    wz.AddVariable(list + L"/" + entry, L"VALUE", value);
    if (!type.empty())
        wz.AddVariable(list + L"/" + entry, L"TYPE", type);
}

void frmEventWizard::cmdPrev_Click()
{
    // Before the engine's first step lies the dialog's own first page, so Prev returns there.
    if (wz.Step() == 1)
        ShowFirstPage();
    else
        wz.GotoPrevStep();
}

void frmEventWizard::cmdNext_Click()
{
    wz.GotoNextStep();
}

void frmEventWizard::wz_NewStep(long StepNumber, long TotalSteps)
{
    // Off on the last step: step 3 of 3 disables Next, and step 2 of 3 enables it again after
    // Prev.
    cmdNext.SetEnabled(StepNumber < TotalSteps);
}

void frmEventWizard::wz_DataGenerated(const std::wstring& Data, const std::wstring& SourceName)
{
    // Only the output of this one source becomes the handler's body, whatever the case of its
    // name; other outputs are ignored.
    if (UpperCase(SourceName) == L"DATA.XSL")
        m_implementation = AnsiFromWide(Data);
}

} // namespace cbuilder::codegen
