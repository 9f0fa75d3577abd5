// What the property wizard's source files share: the module name its
// handlers report failures under, the first entry of its control lists, and
// the builder dialogs' helpers.
#pragma once

#include "DialogHandler.h"

namespace cbuilder::codegen {

inline constexpr char kPropSetWizModule[] = "frmPropSetWiz";
inline constexpr const wchar_t* kNoControl = L"<none>";

using win::Ansi;
using win::AskYesNo;
using win::RunHandler;
using win::Wide;

} // namespace cbuilder::codegen
