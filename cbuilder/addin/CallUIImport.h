// "&Import from other programs": starts the resource import tool (the local
// server "ResImport.UImport") on the open project, handing it the builder
// object, to which it reports each file it adds (event 16).
#pragma once

#include <oaidl.h>

namespace cbuilder::addin {

void CallUIImport(IDispatch* builder);

} // namespace cbuilder::addin
