// Names a wizard description leaves out and the engine makes up, and the
// other small readings of a description's texts.
#pragma once

#include "NumericReader.h"

#include <string>
#include <string_view>

namespace velkast::codegen {

// The variable name of an INPUT without NAME: "VAR_" + its 0-based position
// among all inputs of the description.
std::wstring DefaultInputName(long position);
// The title of an INPUT without TITLE: "INPUT_" + its 0-based position among
// the inputs of its step.
std::wstring DefaultInputTitle(long positionOnStep);
// The description's folder: its path up to and including the last "\"
// (empty when there is none).
std::wstring WizardFolderOf(std::wstring_view descriptionPath);
// STEPS/@COUNT read as a step count: the number, rounded, when the text is
// numeric, else 0 (a missing attribute too).
long StepCountFrom(std::wstring_view countText, const NumericReader& readNumber);
// The engine's own reading of a description's URL: "file://" + the path.
std::wstring FileUrlOf(std::wstring_view path);
// A MULTILINE input's initial text: every "\n" (backslash, n) becomes CR LF.
std::wstring MultilineInitialText(std::wstring_view value);

} // namespace velkast::codegen
