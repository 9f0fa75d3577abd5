// The new-form dialog.
#include "frmAddForm.h"

#include "frmChangeFileName.h"

#include "DialogHandler.h"
#include "LegalCppName.h"
#include "NewFormNames.h"
#include "UtilsEditor.h"

#include "Application.h"
#include "FormPlacement.h"

namespace cbuilder::codegen {

using velkast::forms::vbFormControlMenu;

namespace {

// The file labels' mark: "1" once the user chose the name.
bool ChosenByUser(const velkast::forms::Label& label)
{
    // frmChangeFileName sets this tag when its OK button is clicked; a label without it keeps
    // following the class name.
    return label.Tag == L"1";
}

} // namespace

frmAddForm::frmAddForm(LibraryState& library)
    : Form(L"frmAddForm", velkast::forms::FormDesign{L"Add new form...", 0, 0, 6600, 5340,
                                                      velkast::forms::vbFixedDialog, false, velkast::forms::vbTwips,
                                                      false}),
      library_(library)
{
    lstForms.Icons = &icons_;
    lstForms.SetView(velkast::forms::lvwIcon);
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    txtName.Change = [this] { txtName_Change(); };
    // The numbers index the label array in ChangeFileName: 0 implementation, 1 definition, 2 form
    // file.
    cmdChangeImplementation.Click = [this] { ChangeFileName(0); };
    cmdChangeDefinition.Click = [this] { ChangeFileName(1); };
    cmdChangeForm.Click = [this] { ChangeFileName(2); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
}

std::vector<velkast::forms::ControlLayout> frmAddForm::Layout()
{
    return {{&lblSelect, L"lblSelect", L"&Select form:", 120, 120, 4800, 255},
            {&lstForms, L"lstForms", L"", 120, 390, 4800, 2175},
            {&lblName, L"lblName", L"Form &name:", 120, 2700, 1335, 255},
            {&txtName, L"txtName", L"", 1500, 2670, 3420, 315},
            {&lblImplementation, L"lblImplementation", L"&Implementation:", 120, 3180, 1335, 255},
            {&lblImplementationFile, L"lblImplementationFile", L"", 1500, 3180, 2400, 255},
            {&cmdChangeImplementation, L"cmdChangeImplementation", L"&Change", 3960, 3135, 960, 330},
            {&lblDefinition, L"lblDefinition", L"&Definition:", 120, 3615, 1335, 255},
            {&lblDefinitionFile, L"lblDefinitionFile", L"", 1500, 3615, 2400, 255},
            {&cmdChangeDefinition, L"cmdChangeDefinition", L"C&hange", 3960, 3570, 960, 330},
            {&lblForm, L"lblForm", L"&Form file:", 120, 4050, 1335, 255},
            {&lblFormFile, L"lblFormFile", L"", 1500, 4050, 2400, 255},
            {&cmdChangeForm, L"cmdChangeForm", L"C&hange", 3960, 4005, 960, 330},
            {&cmdOK, L"cmdOK", L"OK", 5160, 390, 1215, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 5160, 855, 1215, 375},
            {&cmdHelp, L"cmdHelp", L"&Help", 5160, 1320, 1215, 375}};
}

// Ends in a backslash, so callers append a template's file name directly.
std::string frmAddForm::GalleryFolder() const
{
    return library_.builderFolder + "\\galery\\forms\\";
}

// Call it once per dialog object: FillTemplateList appends items and icons without removing
// earlier ones. ResultOK is reset here, so a dialog that is never confirmed reads as cancelled.
void frmAddForm::InitDialog()
{
    Load();
    FillTemplateList();
    velkast::forms::CentreOnScreen(*this);
    ResultOK = false;
    m_srcForm.clear();
    m_srcImplementation.clear();
    m_srcDefinition.clear();
    m_formClass.clear();
    m_formFile.clear();
    m_formImplementation.clear();
    m_formDefinition.clear();
}

void frmAddForm::FillTemplateList()
{
    gallery_ = ReadFormGallery(*library_.os, GalleryFolder());
    // Added first, so it is image 1, the fallback for templates without an icon of their own.
    // LoadIconW returns a shared system icon, which must not be destroyed.
    icons_.Add(L"default", LoadIconW(nullptr, IDI_APPLICATION));
    long number = 0;
    for (const FormTemplate& form : gallery_) {
        ++number;
        // The key carries the 1-based position in gallery_, which cmdOK_Click turns back into an
        // index. Changing the prefix or the order of gallery_ after this breaks that lookup.
        const std::wstring key = L"f:" + std::to_wstring(number);
        long image = 1;
        const std::string iconFile = GalleryFolder() + form.Icon;
        // An empty icon name or a file that fails to load gives null, and the item keeps image 1.
        // The empty case is tested first because the path would then name just the folder.
        if (HICON icon = form.Icon.empty() ? nullptr
                                           : static_cast<HICON>(LoadImageA(nullptr, iconFile.c_str(), IMAGE_ICON, 32,
                                                                           32, LR_LOADFROMFILE))) {
            image = icons_.Add(key, icon);
            // An icon loaded from a file without LR_SHARED belongs to the caller, so it is
            // released once the image list has taken it.
            DestroyIcon(icon);
        }
        lstForms.AddItem(key, win::Wide(form.Name), image);
    }
}

// Recomputes all three file names on each edit but writes only to labels the user has not set. If
// the definition name was changed by hand, typing a new class name moves just the implementation
// and form file names.
void frmAddForm::txtName_Change()
{
    const NewFormNames proposed = ProposedNewFormNames(win::Ansi(txtName.Text()));
    const std::pair<velkast::forms::Label*, const std::string*> labels[] = {
        {&lblImplementationFile, &proposed.formImplementation},
        {&lblDefinitionFile, &proposed.formDefinition},
        {&lblFormFile, &proposed.formFile}};
    for (auto [label, name] : labels)
        if (!ChosenByUser(*label))
            label->SetCaption(win::Wide(*name));
}

// which must be 0, 1 or 2, as it indexes the array unchecked. The name dialog writes straight into
// the chosen label and tags it, so nothing is copied back here; the label outlives that modal
// dialog.
void frmAddForm::ChangeFileName(int which)
{
    win::RunHandler(library_, "frmAddForm", "ChangeFileName", [&] {
        velkast::forms::Label* const labels[] = {&lblImplementationFile, &lblDefinitionFile, &lblFormFile};
        frmChangeFileName dialog(library_);
        dialog.InitDialog(*labels[which]);
        dialog.Show(true, this);
        dialog.Unload();
    });
}

// Checks run from cheapest to the one that rewrites labels: a selection and no empty field, a
// legal class name, then the file names. Any failure returns with the dialog still open and the
// results untouched; ResultOK is set only after every result is stored.
void frmAddForm::cmdOK_Click()
{
    velkast::forms::ListItem* selected = lstForms.SelectedItem();
    if (!selected || txtName.Text().empty() || lblImplementationFile.Caption().empty() ||
        lblDefinitionFile.Caption().empty() || lblFormFile.Caption().empty()) {
        MessageBeep(MB_OK);
        return;
    }
    if (!velkast::codegen::IsLegalCppName(txtName.Text())) {
        TellUser("Enter valid C++ name for the class!");
        return;
    }
    if (!AcceptFileNames())
        return;
    // Drops the two characters of "f:" and converts to a zero-based index: "f:3" gives 3, then
    // gallery_ entry 2. The at() call throws if the number does not fit the gallery.
    const FormTemplate& form = gallery_.at(std::stoul(selected->Key().substr(2)) - 1);
    m_srcForm = GalleryFolder() + form.Form;
    m_srcImplementation = GalleryFolder() + form.Implementation;
    m_srcDefinition = GalleryFolder() + form.Definition;
    m_formClass = win::Ansi(txtName.Text());
    // Read after AcceptFileNames, which may have replaced the captions with reduced names.
    m_formImplementation = win::Ansi(lblImplementationFile.Caption());
    m_formDefinition = win::Ansi(lblDefinitionFile.Caption());
    m_formFile = win::Ansi(lblFormFile.Caption());
    ResultOK = true;
    Hide();
}

// Stops at the first refused name, so labels before it may already hold their reduced form while
// later ones are unchanged. Only captions change, not tags: a label the user never set still
// follows the class name if the dialog stays open.
bool frmAddForm::AcceptFileNames()
{
    for (velkast::forms::Label* label : {&lblImplementationFile, &lblDefinitionFile, &lblFormFile}) {
        const std::string text = win::Ansi(label->Caption());
        const std::optional<std::string> name = NewFormFileName(text, library_.ProjectFolder());
        if (!name) {
            TellUser("Invalid file name: " + text);
            return false;
        }
        label->SetCaption(win::Wide(*name));
    }
    return true;
}

void frmAddForm::TellUser(const std::string& text)
{
    velkast::forms::MsgBox(win::Wide(text), velkast::forms::vbCritical, win::Wide(LibraryState::Title));
}

// NewFormNames is filled by position: class, implementation, definition, form file. That differs
// from the order in which the m_ fields are declared.
NewFormChoice frmAddForm::Choice() const
{
    return {m_srcForm, m_srcImplementation, m_srcDefinition,
            NewFormNames{m_formClass, m_formImplementation, m_formDefinition, m_formFile}};
}

void frmAddForm::cmdCancel_Click()
{
    ResultOK = false;
    Hide();
}

// The close box is treated as Cancel: the unload is refused and the dialog only hides, so the
// caller can still read ResultOK and then unload it. Other unload modes pass through, which lets
// the caller's own Unload succeed.
void frmAddForm::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    if (UnloadMode != vbFormControlMenu)
        return;
    Cancel = 1;
    ResultOK = false;
    Hide();
}

void frmAddForm::cmdHelp_Click()
{
    win::RunHandler(library_, "frmAddForm", "cmdHelp_Click",
                    [&] { PresentFormHelp(library_, HelpContextID, ""); });
}

} // namespace cbuilder::codegen
