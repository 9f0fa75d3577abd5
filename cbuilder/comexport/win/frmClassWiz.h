// frmClassWiz, "OLE Wizard": the programmer's view of the project's
// COM-exportable classes, tagged or not. A tree of the classes with their
// methods, properties and events, a list of the selected node's children or
// parameters, a status text for a member, and a File menu that adds
// exportable classes and members, edits a class's COM properties, deletes
// members, changes dispatch ids, refreshes from the sources and checks the
// definitions. Every command that changes the project refreshes the view
// from the project model and the sources. Shown modally by the builder's
// "OLE &wizard", owned by the IDE's main window.
#pragma once

#include "frmAddOLEFunction.h"

#include "clsOLEClasses.h"

#include "LibraryState.h"

#include "Form.h"
#include "Image.h"
#include "ImageList.h"
#include "ListView.h"
#include "Menu.h"
#include "PictureBox.h"
#include "StatusBar.h"
#include "TextControls.h"
#include "TreeView.h"

#include <string>

namespace cbuilder::comexport {

class clsOLEParams;

// A title over the tree or the list: a label in a sunken frame.
class TitleLabel : public velkast::forms::Label {
protected:
    DWORD WindowStyle() const override { return SS_LEFT | SS_CENTERIMAGE | SS_SUNKEN | SS_NOTIFY; }
};

class frmClassWiz : public velkast::forms::Form {
public:
    // types: the builder's type table.
    frmClassWiz(LibraryState& library, const clsOLEParams& types);

    velkast::forms::ImageList imlPictures;
    velkast::forms::PictureBox picTitles;
    TitleLabel lblClasses;
    TitleLabel lblList;
    velkast::forms::TreeView tvTreeView;
    velkast::forms::ListView lvListView;
    velkast::forms::Image imgSplitter;
    velkast::forms::PictureBox picSplitter;
    velkast::forms::StatusBar sbStatusBar;

    velkast::forms::Menu mnuFile;
    velkast::forms::Menu mnuNewClass;
    velkast::forms::Menu mnuClassProperties;
    velkast::forms::Menu mnuSeparator1;
    velkast::forms::Menu mnuNewMethod;
    velkast::forms::Menu mnuNewProperty;
    velkast::forms::Menu mnuNewEvent;
    velkast::forms::Menu mnuDelete;
    velkast::forms::Menu mnuChangeDispId;
    velkast::forms::Menu mnuSeparator2;
    velkast::forms::Menu mnuUpdateProject;
    velkast::forms::Menu mnuCheckDefinitions;
    velkast::forms::Menu mnuSeparator3;
    velkast::forms::Menu mnuClose;
    velkast::forms::Menu mnuHelp;

    // Gathers the classes again and rebuilds the tree (loading the window
    // first).
    void RefreshView();
    // The class set the window shows.
    clsOLEClasses& Classes() { return classes_; }

    // The events and commands.
    void tvTreeView_NodeClick(velkast::forms::Node& Node);
    void lvListView_DblClick();
    void mnuFile_Click();
    void mnuNewClass_Click();
    void mnuClassProperties_Click();
    // 1 a method, 2 a property, 3 an event.
    void NewMember(WhatToAdd whatToAdd);
    void mnuDelete_Click();
    void mnuChangeDispId_Click();
    void mnuUpdateProject_Click();
    void mnuCheckDefinitions_Click();
    void mnuClose_Click();
    void mnuHelp_Click();
    // Lays the window out for the splitter at x (twips).
    void SizeControls(double x);

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    std::vector<velkast::forms::MenuLayout> Menus() override;
    HWND CreateFormWindow(DWORD style, DWORD exStyle, RECT place) override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void imgSplitter_MouseDown(int Button, int Shift, double X, double Y);
    void imgSplitter_MouseMove(int Button, int Shift, double X, double Y);
    void imgSplitter_MouseUp(int Button, int Shift, double X, double Y);

    // The class of the selected node or its nearest ancestor class node;
    // null when nothing or the project is selected.
    velkast::forms::Node* CurrentClassNode() const;
    // That class in the class set; null when it is not there.
    clsOLEClass* CurrentClass();
    // The member a member node stands for, found in its class.
    clsOLEMEthod* MemberOf(velkast::forms::Node& node);
    // The selected member node, when the current class is in the set.
    velkast::forms::Node* SelectedMember();
    void ShowChildren(velkast::forms::Node& node, const std::wstring& typeText);
    void ShowParameters(velkast::forms::Node& node);
    void SetStatusText(const std::string& text);
    // Inserts what the member dialog described; true when something was.
    bool InsertMember(ClassObject& cls, const frmAddOLEFunction& dialog, WhatToAdd whatToAdd);
    void SetInsertedDispId(const std::string& className, const frmAddOLEFunction& dialog);
    // The check of every class without correction, its result printed.
    bool DefinitionIsOK();
    void RestoreSettings();
    void StoreSettings();
    void HandleCommand(const char* procedure, const std::function<void()>& body);

    LibraryState& library_;
    const clsOLEParams& types_;
    clsOLEClasses classes_;
    frmAddOLEFunction memberDialog_;
    HWND previousOwner_ = nullptr;
    bool draggingSplitter_ = false;
};

} // namespace cbuilder::comexport
