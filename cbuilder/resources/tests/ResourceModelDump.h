// The resources of a model as text, one line per resource, entry and symbol
// with every field and flag (deleted resources and the symbols a save never
// writes, those whose ID is a number, left out), so that two models
// are compared by comparing two texts; and marking every resource of a model
// changed.
#pragma once

#include "clsResEdit.h"

#include <string>

namespace cbuilder::resources::testing {

std::string DumpModel(const clsResEdit& model);

// Sets Dirty on the model, on each resource, the string table and the
// symbol header, so that a save regenerates everything it models.
void MarkEverythingDirty(clsResEdit& model);

// Marks menus and accelerator tables without entries deleted: regenerated,
// such a resource loses its lines. Answers how many there were.
int DeleteEmptyResources(clsResEdit& model);

} // namespace cbuilder::resources::testing
