// What the "Add OLE Method" dialog makes of its fields when OK is pressed: the
// new member's dispatch id, the type and declaration texts of its functions
// (a property's get and put), their bodies and a property's member variable,
// or the refusal that keeps the dialog open. The parameter list is read with
// the same reader the build uses, and every name that reaches the sources
// must be a legal C++ name.
#pragma once

#include "UserMessages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cbuilder {
class SharedFile;
}

namespace cbuilder::comexport {

class clsOLEParams;

// What the dialog adds, as InitDialog is told.
enum WhatToAdd : int { ADD_METHOD = 1, ADD_PROPERTY = 2, ADD_EVENT = 3 };

struct OLEMemberFields {
    WhatToAdd whatToAdd = ADD_METHOD;
    std::string name;                     // as typed
    std::string type;                     // the chosen return or property type
    std::vector<std::string> paramLines;  // each a type, a blank and a name
    std::string dispIdText;               // the dispatch-id box's text
    std::optional<std::int32_t> selectedDispId;  // the chosen item's id, if one is chosen
    // The property's check boxes.
    bool getFunction = false;
    bool setFunction = false;
    bool setRefFunction = false;
    bool memberVariable = false;
};

struct OLEMemberTexts {
    // Empty when the member is accepted; else the box to show and its icon.
    std::string refusal;
    MessageIcon refusalIcon = MessageIcon::critical;

    std::string m_FnName;
    std::int32_t m_dispid = -1;
    std::string FnType;
    std::string FnDeclaration;
    std::string FnType_PropSet;
    std::string FnDeclaration_PropSet;
    std::string FnImplementDetails;
    std::string FnImplementDetails_PropSet;
    std::string VarType;
    std::string varName;
    std::string m_eventImplementation;
};

OLEMemberTexts ComposeOLEMember(const OLEMemberFields& fields, const clsOLEParams& types, SharedFile& file);

} // namespace cbuilder::comexport
