// The test tree's builds through the tool bridge compile through its
// compiler cache, so a project built before is built again in a moment. A
// test that must act while a build still runs marks its sources first.
#pragma once

#include <string>

namespace velkast::testing {

// Appends to each C++ source (".cpp") of the folder a comment that no
// earlier build has seen, so that none of their objects comes from a cache.
void MarkSourcesUnlikeAnyBuilt(const std::wstring& folder);

} // namespace velkast::testing
