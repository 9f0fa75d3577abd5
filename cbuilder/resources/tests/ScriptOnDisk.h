// A resource model loaded from a script written into a fresh folder beside
// the demo project's pictures (in Res), for the reader's and writer's tables.
#pragma once

#include "ResourceTestFolder.h"
#include "clsResEdit.h"

#include <gtest/gtest.h>

namespace cbuilder::resources::testing {

struct ScriptOnDisk {
    ResourceTestFolder folder;
    clsResEdit model{folder.services};

    // Writes the script and loads it; false when the reader refuses it.
    bool Load(const std::string& text, const std::string& name = "test.rc")
    {
        folder.CopyFixture("project/Res", "Res");
        folder.Write(name, text);
        return model.LoadResFile(folder.Path(name));
    }
    // Saves the model as changed and answers what the file then holds.
    std::string SaveAndRead(const std::string& name = "test.rc")
    {
        model.Dirty = true;
        EXPECT_EQ(model.Save(), "");
        return folder.Read(name);
    }
};

} // namespace cbuilder::resources::testing
