// ServerRegistration: what every server, in-process or local, registers:
// the type library embedded in its file, then the registry entries of its
// classes, each written for the server's own path.
#pragma once

#include "ClassFactory.h"
#include "Registration.h"

#include <span>

namespace velkast::com {

// A creatable class of a server: how to make an object, and its entries.
struct ServerClass {
    CreateFunction create;
    ClassRegistration registration;
};

// The entries of one class for a server at serverPath.
using ClassScript = RegistryScript (*)(const ClassRegistration& registration, const std::wstring& serverPath);

// The entries of every class of the server, for its own path.
RegistryScript ServerClassesScript(std::span<const ServerClass> classes, ClassScript classScript);

// Registers the type library embedded in the server, then writes the entries.
HRESULT RegisterServerScript(const RegistryScript& script);

} // namespace velkast::com
