// The object viewer: a document window of the main window (tag "viewer")
// that will show what a COM type library offers. So far it is the window
// itself, which keeps its place through its support object, and the element
// of the main window's pop-up menu mnuObjView last chosen for it; it lists
// no library yet.
#pragma once

#include "clsForm.h"

#include "Form.h"
#include "Variant.h"

#include <string>

namespace velkast::shell {

class frmObjectExplorer : public forms::Form {
public:
    frmObjectExplorer();

    clsForm BaseClass;

    // An element of mnuObjView was chosen: its index, caption and Tag. A
    // number as Tag names the entry of the viewer's list to open.
    void ClickOnMenu(short Index, const std::wstring& sName, const com::Variant& vTag);

    struct MenuChoice {
        short index = -1;
        std::wstring name;
        com::Variant tag;
    };
    const MenuChoice& LastMenuChoice() const { return lastChoice_; }

protected:
    void Form_Load() override;

private:
    MenuChoice lastChoice_;
};

// The one object viewer of the run, created on first use.
frmObjectExplorer& ObjectExplorer();
// The viewer if one was created, else null.
frmObjectExplorer* ExistingObjectExplorer();
// Unloads and releases the viewer when there is one (at shut-down).
void ReleaseObjectExplorer();

}
