// The form designer window: an MDI child (tag "form") in which one form file
// is designed on the design surface fc. The surface lies in the container
// pContainer, which stands for the designed window: a band at its top whose
// height and painting belong to the current add-in, the form's menu bar
// menuCtrl below it, and the surface filling the rest. Handles around the
// container size the designed window, scroll bars move the container, and
// the toolbar tBar carries the designer's commands. The window loads and
// saves the form, marks it dirty, asks before an unsaved form closes,
// creates the palette's tool where the user dragged a rectangle, keeps the
// property window in step with the selection and tells the current add-in
// of loading, saving, new controls, changed user properties, the layout and
// clicks in the form's menu bar.
#pragma once

#include "DesignSurface.h"
#include "DesignerCommands.h"
#include "DesignerLayout.h"
#include "MenuCtrl.h"

#include "DocumentCommands.h"
#include "HostedControl.h"
#include "MSubclass.h"
#include "clsForm.h"

#include "Form.h"
#include "ImageList.h"
#include "PixelPictureBox.h"
#include "ScrollBar.h"
#include "Toolbar.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace velkast::documents {

class clsForms;

class frmDocForm : public forms::Form, public shell::DocumentCommands, private shell::ISubclass {
public:
    frmDocForm();
    ~frmDocForm() override;

    forms::Toolbar tBar;
    forms::ImageList imlFormatIcons;
    forms::PixelPictureBox pContainer;
    MenuCtrl menuCtrl;
    shell::HostedControl fc;
    forms::HScrollBar hScroll;
    forms::VScrollBar vScroll;
    // Sizing handles: 0 the bottom-right corner, 1 the right edge, 2 the
    // bottom edge. Outline handles: 0 top-left, 1 top-right, 2 bottom-left.
    std::array<forms::PixelPictureBox, 3> tAnchor;
    std::array<forms::PixelPictureBox, 3> anchor;
    shell::clsForm BaseClass;

    // The form file's full path.
    std::wstring FileName;
    // The designer window list that made the window.
    clsForms* fSinkObject = nullptr;

    // Loads a form file into the surface; false when the surface cannot.
    bool LoadForm(const std::wstring& szFileName);
    // Shows the window in front, focused, with the form's own properties.
    void ShowForm();
    // Saves the form; a form that could not be written stays dirty.
    void Save();
    // Asks about an unsaved form before the window closes; true cancels.
    bool AskToSave();
    // The window's background colour (a colour or a system colour).
    void SetBackColor(long color);
    // Surface events reach the property window and the container only from
    // the window's first activation after a load on.
    bool Ready() const { return m_Ready; }

    // Commands.
    void ExecuteMenuCommand(const std::wstring& MenuName) override;
    void UpdateEditMenu(shell::frmMain& main) override;
    void UpdateFormatMenu(shell::frmMain& main) override;
    // side 1 top, 2 bottom, 3 left, 4 right.
    void AlignControls(int side);
    // Size 1 shortest, 2 tallest, 3 narrowest, 4 widest.
    void SizeControls(int Size);
    void GetControlHelp(const PropertySet& ctrlProps, const std::wstring& sPropName);
    void ShowSelectionHelp();

    // Layout.
    // The band the add-in reserves at the container's top (event 136).
    long GetReservedHeight();
    // Lays the container out again; ends with event 135.
    void RedrawCaption();
    // Moves the container; a Width (the container's) or a Height (the
    // surface's, without the band and the menu bar) sizes it.
    void MoveContainer(long Left, std::optional<long> Top = {}, std::optional<long> Width = {},
                       std::optional<long> Height = {});
    void RedrawAnchors();
    void EnableScrolls();
    void ResizeScrolls();
    void ZoomPlus();
    void ZoomMinus();

    // DocumentCommands
    bool SaveDocument() override;
    bool SaveDocumentAs(const std::wstring& newFile) override;
    std::wstring DocumentFileName() const override { return FileName; }

protected:
    std::vector<forms::ControlLayout> Layout() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // ISubclass: the activation message.
    shell::EMsgResponse MsgResponse() override { return shell::mrPreviousAfter; }
    LRESULT WindowProc(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam) override;

    DesignSurface Surface() const { return DesignSurface(fc.Dispatch()); }
    void PlaceSurface();
    void SetUpToolbar();
    void SetUpHandles();
    void UpdateDirtyMark();
    // Writes what the rule makes of the selected controls' bounds, then
    // shows the form's own set in the property window.
    void WriteSelectionBounds(
        const std::function<std::vector<BoundsWrite>(const std::vector<ControlBounds>&)>& writesFor);

    // Surface events.
    void fc_Event(DISPID id, const DISPPARAMS& arguments);
    void fc_SelectionChange(IDispatch* NewProperties);
    void fc_MultipleSelection();
    void fc_PropertyChange(IDispatch* Properties, const std::wstring& PropertyName, const std::wstring& NewValue);
    void fc_RequestPositionChange(long Left, long Top, long Right, long Bottom);
    void fc_TrackFinished(long Left, long Top, long Right, long Bottom);
    void fc_DblClick();
    void ShowContextMenu();
    void SendUserPropertyChange(IDispatch* Properties, const std::wstring& PropertyName,
                                const std::wstring& NewValue);
    void menuCtrl_MenuClick(const std::wstring& MenuText, long MenuID);
    void tBar_ButtonClick(forms::ToolbarButton& Button);
    void Form_Click();

    // Layout.
    void pContainer_Resize();
    void pContainer_Paint();
    void tAnchor_MouseDown(int Index, int Button, double X, double Y);
    void Form_MouseMove(POINT at);
    void Form_MouseUp();
    void hScroll_Change();
    void vScroll_Change();
    // Sets the zoom factor, with the grid steps and the container after it.
    void ApplyZoom(long zoom);
    long ToolbarHeight() const;
    long MenuBarHeight();
    Box ContainerBox() const;
    Box ControlBox(const forms::Control& control) const;

    bool m_Ready = false;
    bool m_InMove = false;
    HandleGrab m_Drag;
    bool subclassed_ = false;
    long backColor_ = static_cast<long>(0x80000005);
};

// The form designer window of an MDI child, or null for any other window.
frmDocForm* FormWindowOf(forms::Form* form);

}
