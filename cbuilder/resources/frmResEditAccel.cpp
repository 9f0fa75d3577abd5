// The "Edit accelerator" dialog.
#include "frmResEditAccel.h"

#include "frmResEditAccelKey.h"

#include "DialogHandler.h"
#include "UtilsPaths.h"

namespace cbuilder::resources {

namespace {

// Edits one accelerator entry through its controls and writes to the table when OK is clicked.
// InitDialog must run first, as it stores the table and index that OK uses; an index below 1 means
// a new entry. The key itself cannot be typed here: a second dialog captures it and hands back the
// key with its modifiers. Changes to the ID or the captured key go through EnableOK, which decides
// whether OK can be clicked.
const char kModule[] = "frmResEditAccel";

// These values are the subscripts of rbType, as those below are of cbModif, so they must keep to
// the order of the captions in Layout.
enum { typeVirtual = 0, typeAscii = 1 };
enum { modifControl = 0, modifShift = 1, modifAlt = 2 };

void Tick(velkast::forms::CheckBox& box, bool ticked)
{
    box.SetValue(ticked ? velkast::forms::vbChecked : velkast::forms::vbUnchecked);
}

// Any value other than vbChecked counts as off.
bool Ticked(const velkast::forms::CheckBox& box)
{
    return box.Value() == velkast::forms::vbChecked;
}

} // namespace

using win::Ansi;
using win::RunHandler;
using win::Wide;

frmResEditAccel::frmResEditAccel(LibraryState& library)
    : ResEditDialog(L"frmResEditAccel",
                    velkast::forms::FormDesign{L"Edit accelerator", 0, 0, 5475, 2865, velkast::forms::vbFixedDialog,
                                               false, velkast::forms::vbTwips, false}),
      library_(library)
{
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    txtAccelID.Change = [this] { txtAccelID_Change(); };
    txtAccelID.Click = [this] { txtAccelID_Click(); };
    txtAccelID.GotFocus = [this] { SelectFieldText(txtAccelID); };
    cmdTypeIn.Click = [this] { cmdTypeIn_Click(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

std::vector<velkast::forms::ControlLayout> frmResEditAccel::Layout()
{
    // Sizes are in twips, and controls that name a frame are placed relative to it. The key
    // display and its button end where the ID box does: 3480 + 480 and 840 + 3120 are both 3960.
    return {{&lblID, L"lblID", L"&ID:", 120, 165, 720, 255},
            {&txtAccelID, L"txtAccelID", nullptr, 840, 120, 3120, 315},
            {&lblKey, L"lblKey", L"&Key:", 120, 585, 720, 255},
            {&txtKey, L"txtKey", L"", 840, 540, 2580, 315},
            {&cmdTypeIn, L"cmdTypeIn", L"...", 3480, 540, 480, 315},
            {&fraType, L"fraType", L"Type:", 120, 1020, 1860, 1215},
            {&rbType[typeVirtual], L"rbType", L"&Virtual", 180, 300, 1500, 285, &fraType},
            {&rbType[typeAscii], L"rbType", L"&ASCII", 180, 720, 1500, 285, &fraType},
            {&fraModif, L"fraModif", L"Modifiers:", 2100, 1020, 1860, 1215},
            {&cbModif[modifControl], L"cbModif", L"&Control", 180, 270, 1500, 255, &fraModif},
            {&cbModif[modifShift], L"cbModif", L"&Shift", 180, 570, 1500, 255, &fraModif},
            {&cbModif[modifAlt], L"cbModif", L"A&LT", 180, 870, 1500, 255, &fraModif},
            {&cmdOK, L"cmdOK", L"OK", 4140, 120, 1155, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 4140, 600, 1155, 375}};
}

void frmResEditAccel::InitDialog(ResourceEditorWindow& parent, clsResAccel& accel, std::int32_t Index)
{
    PrepareOver(parent, txtAccelID);
    // The table is not copied, so it must outlive the dialog's use; OK writes straight into it.
    accel_ = &accel;
    index_ = Index;
    if (Index < 1) {
        txtAccelID.SetText(L"");
        txtKey.SetCaption(L"");
        rbType[typeVirtual].SetValue(true);
    } else {
        ShowEntry(accel, Index);
    }
    result = false;
    // Comes last, so that it overrides any enabling by the ID box's handlers while the fields were
    // filled. OK then waits for an ID change, a picked ID or a captured key.
    cmdOK.SetEnabled(false);
}

void frmResEditAccel::ShowEntry(const clsResAccel& accel, std::int32_t index)
{
    txtAccelID.SetText(Wide(accel.ID(index)));
    rbType[accel.Virtual(index) ? typeVirtual : typeAscii].SetValue(true);
    Tick(cbModif[modifControl], accel.Control(index));
    Tick(cbModif[modifShift], accel.Shift(index));
    Tick(cbModif[modifAlt], accel.Alt(index));
    txtKey.SetCaption(Wide(accel.Key(index)));
}

// The key is read from the display's caption, so that caption is the value saved and not just a
// label.
void frmResEditAccel::EnableOK()
{
    cmdOK.SetEnabled(IsLegalName(Ansi(txtAccelID.Text()), false) && !txtKey.Caption().empty());
}

void frmResEditAccel::txtAccelID_Change() { EnableOK(); }

void frmResEditAccel::txtAccelID_Click()
{
    ShowPickedItem(txtAccelID);
    // EnableOK tests the box's text, so the picked item has to be dealt with first.
    EnableOK();
}

void frmResEditAccel::cmdTypeIn_Click()
{
    RunHandler(library_, kModule, "cmdTypeIn_Click", [this] {
        frmResEditAccelKey keyDialog(library_);
        keyDialog.InitDialog(*this);
        keyDialog.Show(true, this);
        // A cancelled capture leaves the old key and modifiers in place.
        if (keyDialog.result) {
            Tick(cbModif[modifControl], keyDialog.keyControl);
            Tick(cbModif[modifShift], keyDialog.keyShift);
            Tick(cbModif[modifAlt], keyDialog.keyAlt);
            // A captured key is taken as a virtual key, even if the entry was ASCII before.
            rbType[typeVirtual].SetValue(true);
            txtKey.SetCaption(Wide(keyDialog.Key));
            EnableOK();
        }
        // Runs after the results have been copied out, whether or not a key was captured.
        keyDialog.Unload();
    });
}

void frmResEditAccel::cmdOK_Click()
{
    RunHandler(library_, kModule, "cmdOK_Click", [this] {
        std::int32_t index = index_;
        if (index < 1) {
            // The count is raised first, so the new entry's index is the new count: a table of 4
            // gets entry 5. The Noinvert flag is set for new entries alone; an edited one keeps
            // its own.
            accel_->SetCount(accel_->count() + 1);
            index = accel_->count();
            accel_->SetNoinvert(index, true);
        }
        accel_->SetID(index, Ansi(txtAccelID.Text()));
        accel_->SetKey(index, Ansi(txtKey.Caption()));
        accel_->SetVirtual(index, rbType[typeVirtual].Value());
        accel_->SetControl(index, Ticked(cbModif[modifControl]));
        accel_->SetShift(index, Ticked(cbModif[modifShift]));
        accel_->SetAlt(index, Ticked(cbModif[modifAlt]));
        accIndex = static_cast<std::int16_t>(index);
        // Last, so that an exception in one of the writes above leaves the dialog unconfirmed.
        Confirm();
    });
}

void frmResEditAccel::cmdCancel_Click() { Dismiss(); }

} // namespace cbuilder::resources
