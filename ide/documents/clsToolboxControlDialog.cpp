// Choosing the palette's ActiveX tools in the "ActiveX Components" dialog.
#include "clsToolbox.h"

#include "PaletteTools.h"
#include "frmSelectOCX.h"

#include "frmProjectEx.h"

#include "Application.h"
#include "Hourglass.h"
#include "MDIForm.h"
#include "PictureBox.h"
#include "Procedure.h"
#include "Toolbar.h"

#include <algorithm>

namespace velkast::documents {

namespace {

// Runs the dialog that chooses ActiveX tools and carries its result over to the toolbar. The tools
// already present are ticked first; after a confirmed choice, unticked tools are removed and newly
// ticked ones appended. Column 2 of the result links the two passes, so removal must come before
// appending.
constexpr wchar_t kModule[] = L"clsToolbox.cls";
// Column 2 of the dialog's result marks a row whose tool is on the palette.
constexpr wchar_t kPresent[] = L"1";

}

void clsToolbox::PresentControlDialog()
{
    errors::Procedure proc(kModule, L"PresentControlDialog");
    if (!toolbar_)
        return;
    frmSelectOCX dialog;
    proc.Step(1, [&] {
        dialog.InitDialog();
        for (long position = 1; position <= count(); ++position)
            if (IsActiveXTag(ButtonTag(position)))
                dialog.MarkOCX(ButtonTag(position));
    });
    proc.Step(2, [&] {
        dialog.Show(true, forms::MDIForm::Instance());
        if (dialog.result)
            ApplyControlDialog(dialog);
    });
    // Runs whether or not the dialog was confirmed; after a cancel it writes the unchanged buttons
    // again.
    proc.Step(3, [&] { SaveToolbox(); });
    proc.Step(4, [&] {
        dialog.Unload();
        forms::DoEvents();
        // Narrows the box by 15 twips, never below 0, before the workspace lays itself out again.
        box_->Move(box_->Left(), box_->Top(), std::max(0.0, box_->Width() - 15), box_->Height());
        if (shell::frmProjectEx* workspace = shell::frmProjectEx::Instance())
            workspace->Reposition();
    });
}

void clsToolbox::ApplyControlDialog(frmSelectOCX& dialog)
{
    const forms::Hourglass hourglass;
    forms::DoEvents();
    // A tool whose control is no longer ticked goes; the walk starts again
    // from the first button after each removal.
    for (long position = 1; position <= count(); ++position) {
        const std::wstring tag = ButtonTag(position);
        if (!IsActiveXTag(tag))
            continue;
        bool ticked = false;
        for (int row = 1; row <= dialog.m_nSelectedItems && !ticked; ++row) {
            if (dialog.SelectedItems(1, row) == tag) {
                // Marks the row as present, so that the second pass does not append the same tool
                // twice.
                dialog.SelectedItems(2, row) = kPresent;
                ticked = true;
            }
        }
        if (!ticked) {
            toolbar_->RemoveButton(position);
            // The loop's increment turns this into position 1.
            position = 0;
        }
    }
    const SIZE remembered = toolbar_->ButtonSize();
    for (int row = 1; row <= dialog.m_nSelectedItems; ++row)
        if (dialog.SelectedItems(2, row) != kPresent)
            AppendActiveXTool(dialog.SelectedItems(1, row), dialog.SelectedItems(0, row), dialog.SelectedItems(3, row));
    toolbar_->Move(toolbar_->Left(), toolbar_->Top(), toolbar_->Width(), box_->Height());
    SquareButtons(remembered);
}

}
