// New menus and accelerator tables.
#include "NewResources.h"

#include <memory>

namespace cbuilder::resources {

// Both functions take the name ChooseNewResourceName settles on, empty the deleted resource found
// under it or add a fresh object, and mark the result changed. Add cannot meet a used key here,
// because a null deleted pointer means that the collection has nothing under that name.
clsResMenu& InsertNewMenuResource(ResourceCollection<clsResMenu>& menus)
{
    const NewResourceName<clsResMenu> chosen = ChooseNewResourceName(menus, "IDM_MENU");
    clsResMenu* menu = chosen.deleted;
    if (menu)
        menu->Reinitialize();
    else
        menu = &menus.Add(std::make_unique<clsResMenu>(), chosen.name);
    menu->menuID = chosen.name;
    menu->Dirty = true;
    return *menu;
}

clsResAccel& InsertNewAcceleratorTable(ResourceCollection<clsResAccel>& tables)
{
    const NewResourceName<clsResAccel> chosen = ChooseNewResourceName(tables, "IDA_ACCEL");
    clsResAccel* table = chosen.deleted;
    if (table) {
        // A reused table keeps its place and key in the collection; only its flag, entries and
        // name are set anew.
        table->Deleted = false;
        table->SetCount(0);
    } else {
        table = &tables.Add(std::make_unique<clsResAccel>(), chosen.name);
    }
    table->Name = chosen.name;
    table->Dirty = true;
    return *table;
}

} // namespace cbuilder::resources
