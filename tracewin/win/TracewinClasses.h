// The COM classes Tracewin.exe serves: IO alone.
#pragma once

#include "ServerRegistration.h"

#include <span>

namespace tracewin {

std::span<const velkast::com::ServerClass> TracewinClasses();

} // namespace tracewin
