// Before the form designer reads the project's resources (events 20, 137 and
// 138): the project's resource model is loaded, or the user is told why not
// and may open resource.rc to mend it.
#pragma once

namespace cbuilder::addin {

void LoadGoodResource();

} // namespace cbuilder::addin
