// New icons, bitmaps, cursors, menus and accelerator tables of the resource
// editor. A new resource is named after its kind ("IDB_BITMAP") with "1"
// appended while a live resource of the collection has the name. A deleted
// resource of the name found is taken again for the new one: its key in the
// collection is never used twice.
#pragma once

#include "ResourceCollection.h"
#include "clsResAccel.h"
#include "clsResMenu.h"

#include <string>

namespace cbuilder::resources {

template <class Resource>
struct NewResourceName {
    std::string name;
    // The deleted resource of that name, to be reused; null for a new one.
    Resource* deleted = nullptr;
};

template <class Resource>
NewResourceName<Resource> ChooseNewResourceName(const ResourceCollection<Resource>& collection, std::string base)
{
    for (;;) {
        Resource* found = collection.Find(base);
        if (!found)
            return {base, nullptr};
        if (found->Deleted)
            return {base, found};
        base += "1";
    }
}

// A new menu named from "IDM_MENU", empty and marked changed: a deleted
// menu of the name reinitialised, or a new one added to the collection.
clsResMenu& InsertNewMenuResource(ResourceCollection<clsResMenu>& menus);

// A new accelerator table named from "IDA_ACCEL", empty and marked changed:
// a deleted table of the name emptied, or a new one added.
clsResAccel& InsertNewAcceleratorTable(ResourceCollection<clsResAccel>& tables);

} // namespace cbuilder::resources
