// The help topics of the COM export's windows: the wizard and the dialogs it
// opens, and the dialogs that add a member or a class to the project.
#pragma once

namespace cbuilder::comexport {

inline constexpr long ClassWizHelpContext = 2200;
inline constexpr long AddMemberHelpContext = 2210;

} // namespace cbuilder::comexport
