// The COM export wizard's File commands.
#include "frmClassWiz.h"

#include "ClassWizNodes.h"
#include "DispIdAnswer.h"
#include "InsertOLEClass.h"
#include "frmClassProp.h"

#include "NewMemberTexts.h"

#include "MemberInsertion.h"
#include "ProjectModel.h"
#include "UtilsEditor.h"

#include "DialogHandler.h"

#include "Hourglass.h"
#include "InputBox.h"

namespace cbuilder::comexport {

using velkast::forms::Node;

// Carries out the programmer's changes to the exported classes, taking the target from the tree's
// selection and the class itself from a FindClass lookup in the project. Adding a member runs in
// three steps: NewMember collects the answers in memberDialog_, InsertMember writes the functions
// and the variable, and SetInsertedDispId then looks the class up again to attach the dispatch id.
// Deleting and renumbering start from SelectedMember and pair its entry in classes_ with the
// project's own class object. RefreshView gathers classes_ again, so pointers into that set are
// used up before it runs.
void frmClassWiz::mnuNewClass_Click()
{
    const std::string name = InsertOLEClass(library_, "");
    if (name.empty())
        return;
    RefreshView();
    // The rebuilt tree has new nodes, so the class is found again by its key. It must be selected
    // before the properties command is called, because that command takes its class from the
    // selection; with no matching node, no properties open.
    const std::wstring key = win::Wide(ClassNodeKey(name));
    for (long index = 1; index <= tvTreeView.NodeCount(); ++index) {
        if (tvTreeView.Nodes(index).Key() == key) {
            tvTreeView.Nodes(index).Select();
            mnuClassProperties_Click();
            return;
        }
    }
}

void frmClassWiz::mnuClassProperties_Click()
{
    // Null when the project node or nothing is selected, or when the class is not in the set; the
    // command then does nothing.
    clsOLEClass* cls = CurrentClass();
    if (!cls)
        return;
    frmClassProp properties(library_);
    properties.InitDialog(*cls);
    properties.Show(true);
    properties.Unload();
}

void frmClassWiz::NewMember(WhatToAdd whatToAdd)
{
    const Node* classNode = CurrentClassNode();
    if (!classNode) {
        MessageBeep(MB_OK);
        library_.ShowMessage("Select the class first!", MessageIcon::information);
        return;
    }
    const std::string className = win::Ansi(classNode->Text());
    // Only a class with a definition in the project can take a member, so this lookup comes before
    // the dialog and spares the programmer filling it in for nothing.
    std::unique_ptr<ClassObject> cls = library_.projectTree->files().FindClass(className, FILETYPE_DEFINITION);
    if (!cls) {
        MessageBeep(MB_OK);
        library_.ShowMessage("Can not find class " + className + "!", MessageIcon::information);
        return;
    }
    memberDialog_.InitDialog(className, whatToAdd);
    memberDialog_.Show(true);
    if (!memberDialog_.result) {
        memberDialog_.Unload();
        return;
    }
    {
        velkast::forms::Hourglass hourglass;
        // True when at least one part went in, which is the condition for looking for a dispatch
        // id to set. The view is refreshed in either case.
        const bool inserted = InsertMember(*cls, memberDialog_, whatToAdd);
        memberDialog_.Unload();
        if (inserted)
            SetInsertedDispId(className, memberDialog_);
        RefreshView();
    }
    tvTreeView.SetFocus();
}

bool frmClassWiz::InsertMember(ClassObject& cls, const frmAddOLEFunction& dialog, WhatToAdd whatToAdd)
{
    // A method or an event is one function and returns from its case; an event differs by the body
    // made from its implementation text. A property leaves the switch and may insert up to three
    // parts.
    switch (whatToAdd) {
    case ADD_METHOD:
        return InsertMemberFunction(library_, &cls, dialog.FnType, dialog.FnDeclaration, dialog.FnScope);
    case ADD_EVENT:
        return InsertMemberFunction(library_, &cls, dialog.FnType, dialog.FnDeclaration, dialog.FnScope,
                                    MakeEventBody(dialog.m_eventImplementation));
    case ADD_PROPERTY:
        break;
    }
    // Each part is inserted only when the dialog filled it in. The insertion stands left of the ||
    // so that it runs even after an earlier success; the other way round, a written get function
    // would keep the put function and the variable from being inserted. A read-only property
    // without a variable thus makes one insertion.
    bool inserted = false;
    if (!dialog.FnDeclaration.empty())
        inserted = InsertMemberFunction(library_, &cls, dialog.FnType, dialog.FnDeclaration, dialog.FnScope,
                                        dialog.FnImplementDetails) ||
                   inserted;
    if (!dialog.FnDeclaration_PropSet.empty())
        inserted = InsertMemberFunction(library_, &cls, dialog.FnType_PropSet, dialog.FnDeclaration_PropSet,
                                        dialog.FnScope, dialog.FnImplementDetails_PropSet) ||
                   inserted;
    if (!dialog.varName.empty() && !dialog.VarType.empty())
        inserted = InsertMemberVariable(library_, &cls, PROTECTED_SCOPE, dialog.VarType, dialog.varName) || inserted;
    return inserted;
}

// The new functions carry the dispatch id chosen (a property's get and put
// share it); the project keeps it.
void frmClassWiz::SetInsertedDispId(const std::string& className, const frmAddOLEFunction& dialog)
{
    std::unique_ptr<ClassObject> cls = library_.projectTree->files().FindClass(className, FILETYPE_DEFINITION);
    bool found = false;
    // Functions count from 1. A class that is not found ends the loop at once and leaves found
    // false, which leads to the message below.
    for (std::int32_t index = 1; cls && index <= cls->CountFunc(); ++index) {
        const MemberItem function = cls->func(index);
        // There is no break after a match: a property's get and put bear the same name, and both
        // must receive the id.
        if (function.Name == dialog.m_FnName)
            found = cls->SetFuncUserId(function.KeyVal, dialog.m_dispid) || found;
    }
    library_.projectTree->Save();
    if (!found)
        library_.ShowMessage("Unable to re-find the function I just added. DISPID will be set automatically when "
                             "creating the type library!",
                             MessageIcon::information);
}

void frmClassWiz::mnuDelete_Click()
{
    // A node comes back only when the current class is in the set, so cls is used below without a
    // test of its own.
    Node* node = SelectedMember();
    if (!node)
        return;
    clsOLEClass* cls = CurrentClass();
    const clsOLEMEthod* member = MemberOf(*node);
    std::unique_ptr<ClassObject> classObject =
        library_.projectTree->files().FindClass(cls->Name, FILETYPE_DEFINITION);
    if (!member || !classObject)
        return;
    if (!win::AskYesNo("Are you sure you want to remove method '" + member->Name + "' from the class " + cls->Name +
                       "?"))
        return;
    const std::string nodeText = win::Ansi(node->Text());
    if (!RemoveFunction(library_, classObject.get(), nodeText))
        library_.ShowMessage("Unable to remove function '" + nodeText + "'!", MessageIcon::critical);
    RefreshView();
}

void frmClassWiz::mnuChangeDispId_Click()
{
    Node* node = SelectedMember();
    if (!node)
        return;
    const clsOLEMEthod* member = MemberOf(*node);
    std::unique_ptr<ClassObject> classObject =
        library_.projectTree->files().FindClass(CurrentClass()->Name, FILETYPE_DEFINITION);
    if (!classObject) {
        library_.ShowMessage("Can not find definition of this method in the project!", MessageIcon::critical);
        return;
    }
    // The member's ProjectKey ties the wizard's entry to the function in the project. When the
    // project has no function under that key, the entry no longer matches it, and the programmer
    // is asked to refresh.
    if (!member || !classObject->func(member->ProjectKey)) {
        library_.ShowMessage("Can not find this function in the project. Refresh project and do the operation again!",
                             MessageIcon::critical);
        return;
    }
    // Copied out of the member, so nothing after the input box depends on the pointer into
    // classes_.
    const std::string projectKey = member->ProjectKey;
    const std::string answer = win::Ansi(velkast::forms::InputBox(
        win::Wide("Enter new DISPID for '" + member->Name + "'\r\nEnter numerical HEX value preceeded with 0x, or "
                  "normal decimal value"),
        L"New DISPID", win::Wide("0x" + HexDispId(member->m_dispid))));
    // Three outcomes: a refusal is shown and ends the command, an answer with neither refusal nor
    // value ends it silently, and a value is stored.
    const DispIdAnswer read = ReadDispIdAnswer(answer);
    if (!read.refusal.empty()) {
        library_.ShowMessage(read.refusal, MessageIcon::critical);
        return;
    }
    if (!read.value)
        return;
    classObject->SetFuncUserId(projectKey, *read.value);
    library_.projectTree->Save();
    RefreshView();
    classes_.TouchTLBFile();
}

void frmClassWiz::mnuUpdateProject_Click()
{
    velkast::forms::Hourglass hourglass;
    // The files are brought up to date first, so that the refresh gathers the classes from their
    // current state.
    library_.projectTree->files().UpdateAllFiles();
    RefreshView();
}

bool frmClassWiz::DefinitionIsOK()
{
    if (!classes_.CheckOLEDefinition(false))
        return false;
    library_.documents->PrintOutput("OLE Definition is OK");
    return true;
}

void frmClassWiz::mnuCheckDefinitions_Click()
{
    library_.documents->ShowOutputWindow();
    library_.documents->ClearOutputWindow();
    // A clean check returns before the question is asked; after a failed one, only a Yes goes on
    // to the correcting pass.
    if (DefinitionIsOK() || !win::AskYesNo("Do you want to correct these errors automatically?"))
        return;
    library_.documents->ClearOutputWindow();
    classes_.CheckOLEDefinition(true);
    RefreshView();
}

void frmClassWiz::mnuClose_Click()
{
    Unload();
}

void frmClassWiz::mnuHelp_Click()
{
    PresentFormHelp(library_, HelpContextID, "");
}

} // namespace cbuilder::comexport
