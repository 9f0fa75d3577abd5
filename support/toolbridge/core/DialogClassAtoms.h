// The predefined window classes of a compiled resource file's dialogs as
// the resource compiler writes them. windres writes the class a CONTROL
// statement names as that text ("BUTTON"), where the resource compiler
// writes the six predefined classes (Button, Edit, Static, ListBox,
// ScrollBar and ComboBox) as their atoms, and the resource import tells a
// predefined control by its atom.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velkast::toolbridge {

// The compiled file with each predefined class named as text in a dialog
// template (DIALOG or DIALOGEX) written as its atom; every other byte
// stays as it was, and a template that cannot be walked is left whole.
// Nothing when the bytes are not a compiled resource file.
std::optional<std::string> WithPredefinedClassAtoms(std::string_view resFile);

} // namespace velkast::toolbridge
