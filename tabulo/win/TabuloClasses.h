// The COM classes Tabulo.exe serves: the add-in class Wizard.
#pragma once

#include "ServerRegistration.h"

#include <span>

namespace tabulo {

std::span<const velkast::com::ServerClass> TabuloClasses();

} // namespace tabulo
