// frmInsertClass, "Insert new class": a new class of the open project from
// a template of the class gallery (tab 0), or a wrapper class for an ActiveX
// control of the IDE's catalogue (tab 1) or for the interfaces of a COM
// server file (tab 2). The file names follow the class name until the
// programmer chooses one through the file name dialog.
#pragma once

#include "frmInsertAX.h"

#include "LibraryState.h"

#include "Buttons.h"
#include "Form.h"
#include "ListControls.h"
#include "ProgressBar.h"
#include "TabStrip.h"
#include "TextControls.h"

#include <oaidl.h>

#include <string>

namespace cbuilder::comexport {

class frmInsertClass : public velkast::forms::Form {
public:
    static constexpr wchar_t AddServerRow[] = L"Dbl-click here to add OLE server";

    explicit frmInsertClass(LibraryState& library);

    velkast::forms::TabStrip tsClasses;
    velkast::forms::Label lblOptions;
    velkast::forms::ListBox lstOptions;
    velkast::forms::Label lblClassName;
    velkast::forms::TextBox txtClassName;
    velkast::forms::Label lblImplementation;
    FileNameField txtImplementation;
    velkast::forms::CommandButton cmdChangeImplementation;
    velkast::forms::Label lblDefinition;
    FileNameField txtDefinition;
    velkast::forms::CommandButton cmdChangeDefinition;
    velkast::forms::CheckBox chkDual;
    velkast::forms::CheckBox chkEarlyBind;
    velkast::forms::ProgressBar pbImport;
    velkast::forms::Label lblTip;
    velkast::forms::CommandButton cmdInsert;
    velkast::forms::CommandButton cmdClose;
    velkast::forms::CommandButton cmdHelp;

    // Keeps the builder object (the project and the document manager are
    // the library's), centres the dialog and selects the first tab.
    void InitDialog(IDispatch* builder);
    // The 0-based position of the selected tab; -1 when none is.
    int WhatIsSelected__();
    bool ClassExists(const std::string& className);
    std::string MakeFileName__(const std::string& fileName);
    // On the status bar while the dialog is hidden, else in the tip label.
    void SetTipCaption(const std::string& text);
    bool InsertVelkClass();
    // What the importer is asked for: late binding unless "&Early bind
    // IDispatch" is checked.
    bool LateBinding() const;

    // Offers a wrapper for a control newly placed on a form. The wrapper
    // offer is not built yet: it offers nothing.
    static void AutoInsertAX(const std::string&, IDispatch*) {}

    void tsClasses_Click();
    void lstOptions_Click();
    void txtClassName_Change();
    // 0 the implementation's field, 1 the definition's.
    void ChangeFileName(int which);
    void chkDual_Click();
    void cmdInsert_Click();
    void cmdClose_Click();
    void cmdHelp_Click();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_Load() override;
    void Form_Activate() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void FillGalleryTab();
    void FillControlTab();
    void FillServerTab();
    void ShowImportOptions(bool shown);
    void ShowControlOfRow(long row);

    LibraryState& library_;
    IDispatch* builder_ = nullptr;
};

} // namespace cbuilder::comexport
