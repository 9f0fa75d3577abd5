// The property window: the property set of one object of a form designer
// window's design surface (the form or one of its controls) in a two-column
// grid, with the list of the form's objects above it and the tabs Properties
// and Events. One editor lies over the selected value, chosen by the
// property's type code; every change is written back through the property
// set, and the current add-in is asked for user properties and event
// handlers. The window floats, docks at the main window's sites, or lives
// as the Properties page of the workspace window.
#pragma once

#include "ListEditorObject.h"
#include "PropertyEditorChoice.h"
#include "clsGrid.h"

#include "DockingForm.h"
#include "clsForm.h"

#include "Buttons.h"
#include "ComPtr.h"
#include "Form.h"
#include "ListControls.h"
#include "PixelPictureBox.h"
#include "ScrollBar.h"
#include "TabStrip.h"
#include "TextControls.h"
#include "Timer.h"

#include "GdiObject.h"

#include <string>

namespace velkast::documents {

class frmDocForm;

class frmPropertiesEx : public forms::Form {
public:
    frmPropertiesEx();
    ~frmPropertiesEx() override;

    // The loaded property window, if any.
    static frmPropertiesEx* Instance();

    shell::clsForm BaseClass;
    shell::DockingForm dockForm;
    forms::ComboBox cmdAllControls;
    forms::TabStrip tTab;
    forms::PixelPictureBox pct;
    forms::TextBox lblText;
    forms::ComboBox lblCombo;
    forms::CommandButton cmdSelect;
    forms::CommandButton cmdDelete;
    forms::VScrollBar vScroll;
    forms::TextBox txtFocus;
    forms::CommandButton cmdApply;
    forms::Timer cmdUpdateTimer;

    // Shows an object of a surface; none and none empties the window.
    void SelectControl(IDispatch* props, IDispatch* surface);
    // Shows the window for the active form designer window.
    void SetVisible();
    // Applies "PROPERTIES_WINDOW_AS_TAB" and "PROPERTIES_WINDOW_DOCKABLE".
    void DockablePropChanged();
    // Forgets the shown object and surface; the next rebuild empties the grid.
    void DontSelectControl();
    // Forgets the shown object and surface without touching the display.
    void StopAllUpdate();
    // Refills the object list from the surface; none: nothing.
    void ReloadAllControls(IDispatch* surface);
    // The shown property set when surface is the shown one, else null.
    IDispatch* GetSelectedProps(IDispatch* surface) const;

    // The grid, for the window's tests.
    const clsGrid& Grid() const { return grid_; }
    EditorKind ShownEditor() const { return editorKind_; }
    // The list editor as add-ins fill it (event 35), while it exists.
    ListEditorObject* ListEditor() const { return listEditor_.Get(); }

protected:
    std::vector<forms::ControlLayout> Layout() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void BindEvents();
    void BindEditorEvents();

    // Selection and the grid's content.
    bool UpdateValues();
    void RequestRebuild();
    void cmdUpdateTimer_Timer();
    void FillRows();
    void FillObjectList(IDispatch* surface);
    void ShowSelectedInObjectList();
    std::wstring ShownEntry() const;
    void cmdAllControls_Click();
    void tTab_Click();
    void vScroll_Change();
    void vScroll_Scroll();
    void ClearPicture();
    void LayoutControls();
    bool IsWorkspacePage() const;
    void BecomeWorkspacePage();
    void LeaveWorkspacePage();
    void HideByUser();

    // The editors.
    void PickupPresentation(const std::wstring& name, const std::wstring& value);
    long TypeCodeOf(const std::wstring& name);
    void FillListFromAddIn(const std::wstring& name, const std::wstring& value);
    void FillListFromValues(const std::wstring& name, const std::wstring& value);
    void ResizePresentation();
    void MakePresentation();
    void HideEditors();
    void ManageGeneralClick();
    void cmdApply_Click();
    std::wstring EditedValue();
    void WriteValue(const std::wstring& name, const std::wstring& value);
    void lblCombo_Click();
    void lblCombo_DblClick();
    void cmdSelect_Click();
    void ChooseColour(const std::wstring& name, const std::wstring& value);
    void ChoosePicture(const std::wstring& name);
    void ChooseFont(const std::wstring& name);
    void OpenEventHandler(const std::wstring& name, const std::wstring& value);
    void cmdDelete_Click();
    void ReportCannotSet(long result);
    void ViewHandler(const std::wstring& eventName);
    void FocusBox();

    // Keys and mouse.
    void GetControlHelp();
    void EscapeKey();
    void ManageKeyDown(int& KeyCode, int& Shift);
    void ManageKeyPress(int& KeyAscii);
    void OpenListByKey();
    void ChooseLBFromTheKey(int KeyAscii);
    void pct_MouseDown(double X, double Y);
    void pct_Click();

    frmDocForm* DesignerOfShownSurface() const;

    clsGrid grid_;
    com::ComPtr<IDispatch> props_;
    com::ComPtr<IDispatch> surface_;
    bool filling_ = false;
    HWND loadParent_ = nullptr;
    bool keepPlace_ = false;
    short rowToReselect_ = -1;
    EditorKind editorKind_ = kEditorHidden;
    com::ComPtr<ListEditorObject> listEditor_;
    win32::UniqueGdiObject<HFONT> font_;
    win32::UniqueGdiObject<HFONT> listFont_;
    win32::UniqueGdiObject<HBITMAP> deletePicture_;
};

}
