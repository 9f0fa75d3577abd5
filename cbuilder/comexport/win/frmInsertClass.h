// frmInsertClass, "Insert new class": a new class of the open project from
// a template of the class gallery (tab 0), or a wrapper class for an ActiveX
// control of the IDE's catalogue (tab 1) or for the interfaces of a COM
// server file (tab 2). The file names follow the class name until the
// programmer chooses one through the file name dialog.
#pragma once

#include "frmInsertAX.h"

#include "LibraryState.h"

#include "ComPtr.h"
#include "DispatchDriver.h"

#include "Buttons.h"
#include "Form.h"
#include "ListControls.h"
#include "ProgressBar.h"
#include "TabStrip.h"
#include "TextControls.h"

#include <oaidl.h>

#include <functional>
#include <string>

namespace cbuilder::comexport {

class ImporterEventSink;

class frmInsertClass : public velkast::forms::Form {
public:
    static constexpr wchar_t AddServerRow[] = L"Dbl-click here to add OLE server";

    // Creates the dialog's type library importer (Libsift's Importer) and
    // listens to its XMLCreated event.
    explicit frmInsertClass(LibraryState& library);
    ~frmInsertClass() override;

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

    // Offers the wrapper class of the catalogue's control of that ProgID,
    // newly placed on a form, through "Insert ActiveX Control Wrapper
    // Class"; "Yes, create" imports it as the Insert button does.
    void AutoInsertAX(const std::string& progID, IDispatch* builder);
    // The server file as the server tab's second row, its type library's
    // name proposing the file names.
    void AddCOMServer(const std::string& fileName);
    // The imports of the server tab and of the control tab; true when the
    // wrapper was added to the project.
    bool InsertCOMServer_New();
    bool InsertControl_New();
    // Adds the header (the first file) and the implementation (the second),
    // each marked with the imported server, and saves the project.
    void SaveImportedFiles__(const std::vector<std::string>& files, const std::string& libraryName,
                             const std::string& serverFile);
    // The importer wrote its XML: the programmer chooses the interfaces.
    void m_importer_XMLCreated(const std::string& xmlFile);

    void tsClasses_Click();
    void lstOptions_Click();
    void lstOptions_DblClick();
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
    // The checks before an import: a legal class prefix, and Yes for each
    // output that exists outside the project.
    bool MayImportInto(const std::vector<std::string>& outputs);
    // Whether the importer kept every file of the list it was given.
    bool ImporterKeeps(const wchar_t* listMember, const std::vector<std::string>& files);
    // The import call with the check boxes' options and the progress shown;
    // true when it succeeded, the choice was confirmed and the outputs were
    // added to the project.
    bool RunImport(const std::function<velkast::com::Variant()>& importCall, const std::vector<std::string>& outputs,
                   const std::string& serverFile);
    void ShowImportProgress(long value, const std::string& tip);
    // The importer's LastError in a box; false.
    bool ImportFailed();
    void EndImport(const std::string& finishedTip);
    void MarkControlClass(const std::string& classListFile, const ActiveXControlEntry& control);

    velkast::com::DispatchDriver importer_;
    velkast::com::ComPtr<ImporterEventSink> importerEvents_;
    // Set before an import; the interface choice's answer once XMLCreated came.
    bool continue_ = false;

    LibraryState& library_;
    IDispatch* builder_ = nullptr;
};

} // namespace cbuilder::comexport
