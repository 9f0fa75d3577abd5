// The C++ texts that "&Finish" writes: the recordset class's header and
// implementation and the data form's window header and implementation,
// each a whole-file template whose placeholders are replaced, one after
// another, by text built from the wizard's choices.
#pragma once

#include "MemberRows.h"
#include "Templates.h"
#include "WizardSteps.h"
#include "clsOneCombo.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tabulo {

// A field of the chosen recordset as the engine describes it.
struct RecordsetField {
    int daoType = 0;
    long attributes = 0;
    bool allowZeroLength = true;
};

struct GenerationInput {
    WhatToMake make = WhatToMake::Class;
    FormLayout layout = FormLayout::SimpleForm;
    std::wstring objName;         // step 10's class or form name
    std::wstring recordSource;    // the chosen recordset
    std::wstring definitionFile;  // its name without folder
    bool allFieldsChecked = true;
    std::vector<MemberRow> members;
    std::vector<clsOneCombo> combos;

    bool DataGrid() const { return make != WhatToMake::Class && layout == FormLayout::DataGrid; }
};

// The field of the recordset by name (nothing when it has none); throws
// EngineFailure.
using FieldLookup = std::function<std::optional<RecordsetField>(const std::wstring& fieldName)>;
// Shows an error box with the text.
using ErrorBox = std::function<void(const std::wstring& text)>;

// Why the names cannot make legal C++, or nothing: a class or form name or
// a member name that is not a C++ name.
std::optional<std::wstring> GenerationProblem(const GenerationInput& input);

std::wstring ClassHeaderText(const GenerationInput& input, const Templates& templates, const ErrorBox& box);
std::wstring ClassImplementationText(const GenerationInput& input, const Templates& templates,
                                     const FieldLookup& fields, const ErrorBox& box);
std::wstring WindowHeaderText(const GenerationInput& input, const Templates& templates);
std::wstring WindowImplementationText(const GenerationInput& input, const Templates& templates);

// The grid's recordset: the recordset's name when every field is checked,
// else a select statement of the checked fields.
std::wstring SelectStatement(const GenerationInput& input);

} // namespace tabulo
