// The resources of a compiled resource file (.res) as the model compares
// them: menus, accelerator tables and strings decoded, every resource's
// type and numeric name listed. Texts are UTF-16 in the file; the tests use
// ASCII, returned as 8-bit text.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace cbuilder::resources::testing {

struct CompiledMenuItem {
    int level = 0;
    std::string text;
    std::uint16_t id = 0;
    std::uint16_t flags = 0;   // MF_ flags as stored (popup 0x10 and end 0x80 included)
};

struct CompiledAccel {
    std::uint16_t flags = 0;   // FVIRTKEY 1, FNOINVERT 2, FSHIFT 4, FCONTROL 8, FALT 0x10
    std::uint16_t key = 0;
    std::uint16_t id = 0;
};

struct CompiledResources {
    // Every resource as (type, name), both numeric.
    std::set<std::pair<std::uint16_t, std::uint16_t>> present;
    std::map<std::uint16_t, std::vector<CompiledMenuItem>> menus;
    std::map<std::uint16_t, std::vector<CompiledAccel>> accelerators;
    std::map<std::uint16_t, std::string> strings;
};

// Reads the bytes of a .res file; throws std::runtime_error when they are not one.
CompiledResources ReadCompiledResources(const std::string& bytes);

} // namespace cbuilder::resources::testing
