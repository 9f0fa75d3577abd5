// Models as comparable text.
#include "ResourceModelDump.h"

#include "ResourceNumber.h"
#include "UtilsPaths.h"

namespace cbuilder::resources::testing {

namespace {

// Renders a resource model as one string and flips the flags that decide what a save does with it.
// DumpModel visits icons, bitmaps, cursors, menus, accelerator tables, strings and symbols in that
// fixed order, so equal models in equal order give equal text. Menus and tables go through their
// own helpers, which count entries from 1 and append a word for each flag that is set. The two
// other functions change the model in place through Dirty and Deleted; neither takes a resource
// out of its collection.
std::string Flag(bool value, const char* name)
{
    return value ? std::string(" ") + name : "";
}

std::string DumpMenu(const clsResMenu& menu)
{
    std::string text = "menu " + menu.menuID + "\n";
    for (std::int16_t i = 1; i <= menu.MenuCount(); ++i)
        text += "  " + std::to_string(menu.level(i)) + " [" + menu.Text(i) + "] " + menu.ID(i) +
                Flag(menu.Separator(i), "separator") + Flag(menu.Grayed(i), "grayed") +
                Flag(menu.Inactive(i), "inactive") + Flag(menu.Checked(i), "checked") + "\n";
    return text;
}

std::string DumpAccel(const clsResAccel& table)
{
    std::string text = "accelerators " + table.Name + "\n";
    // The key is dumped in its normalised form, so two spellings that NormalisedKey maps to one
    // text do not count as a difference.
    for (std::int32_t i = 1; i <= table.count(); ++i)
        text += "  " + clsResAccel::NormalisedKey(table.Key(i)) + " " + table.ID(i) +
                Flag(table.Virtual(i), "virtkey") + Flag(table.Control(i), "control") +
                Flag(table.Shift(i), "shift") + Flag(table.Alt(i), "alt") + Flag(table.Noinvert(i), "noinvert") +
                "\n";
    return text;
}

} // namespace

std::string DumpModel(const clsResEdit& model)
{
    std::string text;
    // Makes the visitor for one kind of picture. The inner lambda copies kind, because that
    // parameter is gone by the time ForEach calls the visitor, but refers to text, which outlives
    // every call.
    const auto picture = [&](const char* kind) {
        return [&text, kind](const clsResPicture& object) {
            if (!object.Deleted)
                text += std::string(kind) + " " + object.Name + " " + ExtractFilename(object.FileName, false) + "\n";
        };
    };
    model.m_icons.ForEach(picture("icon"));
    model.m_bitmaps.ForEach(picture("bitmap"));
    model.m_cursors.ForEach(picture("cursor"));
    model.m_menus.ForEach([&](const clsResMenu& menu) { text += menu.Deleted ? "" : DumpMenu(menu); });
    model.m_accel.ForEach([&](const clsResAccel& table) { text += table.Deleted ? "" : DumpAccel(table); });
    for (std::int32_t i = 1; i <= model.m_strings.count(); ++i)
        text += "string " + model.m_strings.ID(i) + " [" + model.m_strings.Text(i) + "]\n";
    for (std::int32_t i = 1; i <= model.m_includes.count(); ++i)
        if (!IsResourceNumber(model.m_includes.ID(i)))
            text += "symbol " + model.m_includes.ID(i) + " " + model.m_includes.value(i) + "\n";
    return text;
}

void MarkEverythingDirty(clsResEdit& model)
{
    // Generic because each collection holds another class. The string table and the symbols are
    // single objects, so they are marked directly below.
    const auto mark = [](auto& object) { object.Dirty = true; };
    model.m_icons.ForEach(mark);
    model.m_bitmaps.ForEach(mark);
    model.m_cursors.ForEach(mark);
    model.m_menus.ForEach(mark);
    model.m_accel.ForEach(mark);
    model.m_strings.Dirty = true;
    model.m_includes.Dirty = true;
    model.Dirty = true;
}

int DeleteEmptyResources(clsResEdit& model)
{
    int deleted = 0;
    model.m_menus.ForEach([&](clsResMenu& menu) {
        // A resource already deleted is not counted again, so a second call on the same model
        // answers 0.
        if (menu.MenuCount() == 0 && !menu.Deleted) {
            menu.Deleted = true;
            ++deleted;
        }
    });
    model.m_accel.ForEach([&](clsResAccel& table) {
        if (table.count() == 0 && !table.Deleted) {
            table.Deleted = true;
            ++deleted;
        }
    });
    return deleted;
}

} // namespace cbuilder::resources::testing
