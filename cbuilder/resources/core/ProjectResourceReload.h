// The rules by which the project resource service keeps its model of the
// project's resource script current: when to reload, and the numeric values
// of the icons' and menus' names taken from the symbol header.
#pragma once

#include "ResourceTime.h"
#include "clsResEdit.h"

#include <optional>
#include <string>

namespace cbuilder::resources {

// Reload unless the model was loaded and both files were last written before
// that load.
bool ModelNeedsReload(const std::optional<ResourceTime>& lastTimeLoaded,
                      const std::optional<ResourceTime>& scriptTime,
                      const std::optional<ResourceTime>& compiledTime);

// Numeric of every icon and menu: the value of the first symbol whose ID
// equals the name exactly and whose value is a number; -1 when none.
void AssignNumericValues(clsResEdit& model);

// LoadIntoClass__: reloads the script when the model is stale and assigns the
// numeric values. Answers the load's result, or true when no reload was needed.
bool LoadIntoClass(clsResEdit& model, const std::optional<ResourceTime>& scriptTime,
                   const std::optional<ResourceTime>& compiledTime, const std::string& scriptPath);

} // namespace cbuilder::resources
