// frmPropSetWiz, the "Property set wizard": connects a property of one
// control of the form being designed (the source) to a property of another
// control or shape (the destination). Each connection becomes one C++
// statement written against the class library; the statements of all
// connections are shown in a code preview, from which they go to the
// clipboard or a text file. The connection list is saved to and loaded from
// a connection file (".cdt") bound to the form by its name.
#pragma once

#include "ConnectionTable.h"
#include "DesignSurface.h"
#include "LibraryState.h"

#include "Buttons.h"
#include "ComPtr.h"
#include "ControlSite.h"
#include "Form.h"
#include "ListControls.h"
#include "ListView.h"
#include "PictureBox.h"
#include "TabStrip.h"
#include "TextControls.h"
#include "Timer.h"

#include <oaidl.h>

#include <string>
#include <vector>

namespace cbuilder::codegen {

// The connection list: several rows may be selected, and dragging selected
// rows starts a move of them.
class ConnectionListView : public velkast::forms::ListView {
public:
    std::function<void()> BeginDrag;
    bool OnNotify(NMHDR* header, LRESULT& result) override;

protected:
    DWORD WindowStyle() const override;
};

// One side of a connection on the first page: its drag tool, its lists,
// the class recorded for the chosen control, and its drag.
struct ConnectionSide {
    velkast::forms::PictureBox tool;
    velkast::forms::Label lblTool;
    velkast::forms::ComboBox cmbControl;
    velkast::forms::ComboBox cmbProperty;
    std::string recordedClass;
    bool dragging = false;
    // The property list serves the source (values read) or the destination
    // (values written).
    bool isSource = false;
};

class frmPropSetWiz : public velkast::forms::Form {
public:
    // documents: the IDE's document manager, asked for the current form.
    frmPropSetWiz(const LibraryState& library, IDispatch* documents);

    velkast::forms::TabStrip tsPages;
    velkast::forms::PictureBox picPage[3];
    ConnectionSide source;
    ConnectionSide dest;
    velkast::forms::CommandButton cmdHighlight;
    velkast::forms::CommandButton cmdConnect;
    velkast::forms::CommandButton cmdRefresh;
    velkast::forms::CommandButton cmdDelete;
    velkast::forms::CommandButton cmdUp;
    velkast::forms::CommandButton cmdDown;
    velkast::forms::CommandButton cmdFn;
    ConnectionListView lvConnections;
    velkast::forms::CheckBox chkHighlight;
    velkast::forms::CommandButton cmdSaveCode;
    velkast::forms::CommandButton cmdClipboard;
    velkast::forms::CommandButton cmdSave;
    velkast::forms::CommandButton cmdLoad;
    velkast::forms::CommandButton cmdClose;
    velkast::forms::Timer tmrHighlight;

    // Fills the dialog and shows it modally; shows nothing but a message
    // when no form designer window is open.
    void InitDialog();

    // The connections in list order, and whether they changed since the
    // last save or load.
    const velkast::codegen::ConnectionTable& Connections() const { return connections_; }
    bool Changed() const { return changed_; }
    // The connection file of the last save or load; it outlives the dialog.
    static std::string& ConnectionFilePath();
    // The code preview's automation object (a Hilitor editor), or null.
    IDispatch* Preview() const { return preview_ ? preview_->Dispatch() : nullptr; }

    // Handlers, public so that the dialog can be driven as a user would.
    void cmbControl_Click(ConnectionSide& side);
    void cmbProperty_Click();
    void Tool_MouseDown(ConnectionSide& side);
    void Tool_MouseMove(ConnectionSide& side, POINT toolPixels);
    void Tool_MouseUp(ConnectionSide& side);
    void cmdConnect_Click();
    void cmdHighlight_Click();
    void tmrHighlight_Timer();
    void tsPages_Click();
    void cmdDelete_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void cmdFn_Click();
    void lvConnections_ItemClick();
    void lvConnections_BeginDrag();
    void lvConnections_MouseMove(POINT listPixels);
    void lvConnections_MouseUp(POINT listPixels);
    void chkHighlight_Click();
    void cmdSaveCode_Click();
    void cmdClipboard_Click();
    void cmdSave_Click();
    void cmdLoad_Click();
    void cmdClose_Click();
    void cmdRefresh_Click();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // First page.
    DesignedObject ChosenControl(ConnectionSide& side);
    void FillPropertyList(ConnectionSide& side, DesignedObject control);
    void PreselectProperty(ConnectionSide& side);
    void SelectControl(DesignedObject control, bool on);
    void EndDrags();
    void EnableConnectionButton();
    void EnableHighlighButton();
    void DisableHighlight();
    void StartHighlight(DesignedObject first, DesignedObject second);
    void ResetControlLists();
    // Second page.
    void AddConnection(velkast::codegen::oneConnection_ connection);
    void AddListRow(const velkast::codegen::oneConnection_& connection);
    void RefillList(const std::vector<std::size_t>& selectedRows);
    std::vector<std::size_t> SelectedRows();
    void ApplyMove(bool changed, const std::vector<std::size_t>& movedRows);
    void SetDropHighlight(int row);
    // Third page.
    void MakeSourceCode();
    void CreatePreview();
    // Files.
    bool SaveConnections();
    void LoadConnections();
    std::string ProposedConnectionFile();
    std::string PositionFile() const;
    void ReadINISettings();
    void SaveINIFile();
    // Layout of the pages.
    void ArrangePageOne(double width);
    void ArrangePageTwo(double width, double height);
    void ArrangePageThree(double width, double height);
    void ShowPage(int page);

    const LibraryState& library_;
    IDispatch* documents_;
    DesignSurface currentForm_;
    velkast::codegen::ConnectionTable connections_;
    bool changed_ = false;
    DesignedObject highlightPair_[2];
    bool highlightToggle_ = false;
    DesignedObject underCursor_;
    bool rowDragging_ = false;
    int dropRow_ = -1;
    velkast::com::ComPtr<velkast::activex::ControlSite> preview_;
};

} // namespace cbuilder::codegen
