// The classes of a test server: each test server's own source answers them,
// and the entry points every in-process server exports serve them.
#pragma once

#include "InprocServer.h"

#include <span>

std::span<const velkast::com::ServerClass> TestServerClasses();
