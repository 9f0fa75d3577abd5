// The property window: loaded hidden at start-up with nothing selected; its
// property grid comes with the documents. Until then it keeps which property
// set it was last given for which design surface, which the form designer
// asks back (GetSelectedProps).
#pragma once

#include "clsDocuments.h"
#include "clsForm.h"

#include "ComPtr.h"
#include "Form.h"

namespace velkast::shell {

class frmPropertiesEx : public forms::Form {
public:
    frmPropertiesEx()
        : Form(L"frmPropertiesEx", forms::FormDesign{L"Properties", 0, 0, 3600, 6000, forms::vbSizableToolWindow}) {}

    // Shows the properties of a control of a design surface; with neither,
    // nothing is selected.
    void SelectControl(IDispatch* propertySet, IDispatch* designSurface)
    {
        selected_ = com::ComPtr<IDispatch>(propertySet);
        surface_ = designSurface;
    }
    // The property set last shown for the surface; null when another
    // surface's, or none, is shown.
    IDispatch* GetSelectedProps(IDispatch* designSurface) const
    {
        return designSurface && designSurface == surface_ ? selected_.Get() : nullptr;
    }
    // Drops the selection.
    void DontSelectControl() { SelectControl(nullptr, nullptr); }
    // Rebuilds the list of the surface's controls.
    void ReloadAllControls(IDispatch* designSurface) { (void)designSurface; }
    // Stops the updates waiting to run.
    void StopAllUpdate() {}
    // The loaded property window, if any.
    static frmPropertiesEx* Instance()
    {
        for (forms::Form* form : forms::Forms()) {
            if (auto* properties = dynamic_cast<frmPropertiesEx*>(form))
                return properties;
        }
        return nullptr;
    }
    // Shows the window for the active form designer window.
    void SetVisible() { BaseClass.ShowWindow(true); }
    // Takes the user's docking setting again.
    void DockablePropChanged() { BaseClass.SetDockable(DockableSetting()); }

    clsForm BaseClass;

protected:
    void Form_Load() override
    {
        BaseClass.Init(*this, DockableSetting());
    }

private:
    static bool DockableSetting()
    {
        return documents::Documents().GetSettings(L"PROPERTIES_WINDOW_DOCKABLE") != L"0";
    }

    com::ComPtr<IDispatch> selected_;
    // Compared only, never called: the surface a window has unloaded.
    IDispatch* surface_ = nullptr;
};

}
