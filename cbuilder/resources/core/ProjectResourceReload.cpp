// When the project resource service reloads its model, and the numeric
// values of the icons' and menus' names.
#include "ProjectResourceReload.h"

#include "ResourceNumber.h"

namespace cbuilder::resources {

namespace {

// Keeps the model in step with the script and compiled files, and gives icons and menus the
// numbers of their names. LoadIntoClass asks ModelNeedsReload first, then loads, and assigns the
// numbers last, because they are looked up in the symbols the model holds by then.
std::int32_t NumericValueOf(const clsResIncludes& symbols, const std::string& name)
{
    for (std::int32_t k = 1; k <= symbols.count(); ++k)
        if (symbols.ID(k) == name)
            if (std::optional<std::int32_t> value = ResourceNumberValue(symbols.value(k)))
                return *value;
    return -1;
}

} // namespace

bool ModelNeedsReload(const std::optional<ResourceTime>& lastTimeLoaded,
                      const std::optional<ResourceTime>& scriptTime,
                      const std::optional<ResourceTime>& compiledTime)
{
    // A time that is not known counts as stale.
    if (!lastTimeLoaded || !scriptTime || !compiledTime)
        return true;
    // Both comparisons are strict: a file written at the very time of the load causes another
    // load.
    return !(*scriptTime < *lastTimeLoaded && *compiledTime < *lastTimeLoaded);
}

void AssignNumericValues(clsResEdit& model)
{
    model.m_icons.ForEach([&](clsResIcon& icon) { icon.Numeric = NumericValueOf(model.m_includes, icon.Name); });
    model.m_menus.ForEach([&](clsResMenu& menu) { menu.Numeric = NumericValueOf(model.m_includes, menu.menuID); });
}

bool LoadIntoClass(clsResEdit& model, const std::optional<ResourceTime>& scriptTime,
                   const std::optional<ResourceTime>& compiledTime, const std::string& scriptPath)
{
    if (!ModelNeedsReload(model.LastTimeLoaded, scriptTime, compiledTime))
        return true;
    const bool loaded = model.LoadResFile(scriptPath);
    // Runs after a failed load too, so the numbers fit whatever the model then holds.
    AssignNumericValues(model);
    return loaded;
}

} // namespace cbuilder::resources
