// frmInsertAXInterfaces, "Interfaces to insert": while the type library
// importer waits in its XMLCreated event, the programmer picks the
// dispinterfaces of the type-library XML to wrap. Event interfaces of the
// coclasses are taken out of the document before the choice, each
// dispinterface gets its ISORT_ORDER (a base lower than the interfaces
// derived from it), and the unchecked ones are taken out after OK.
#pragma once

#include "LibraryState.h"

#include "WizardXml.h"

#include "Buttons.h"
#include "CheckListBox.h"
#include "Form.h"
#include "TextControls.h"

#include <string>

namespace cbuilder::comexport {

class frmInsertAXInterfaces : public velkast::forms::Form {
public:
    explicit frmInsertAXInterfaces(LibraryState& library);

    velkast::forms::Label lblInterfaces;
    velkast::forms::CheckListBox lstInterfaces;
    velkast::forms::CommandButton cmdOK;
    velkast::forms::CommandButton cmdCancel;
    velkast::forms::CommandButton cmdHelp;

    // Lets the programmer choose in the XML file and writes the choice back
    // into it; true when the choice was confirmed with OK and every name the
    // wrapper would carry into C++ is a legal one.
    bool ManageActiveX_XMLFile(const std::string& xmlFile);
    // Gives the dispinterface the ISORT_ORDER of the level, unless it holds a
    // lower one, and its base dispinterface the level below; true when the
    // document changed.
    bool MakeInterfaceTree__(const codegen::XmlNode& typeInfo, long level);

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;

private:
    bool ListInterfaces();
    bool RemoveUncheckedInterfaces();
    bool WrapperNamesAreLegal();
    bool NumberIllegalParameterNames();

    LibraryState& library_;
    codegen::XmlDocument document_;
    bool ok_ = false;
};

} // namespace cbuilder::comexport
