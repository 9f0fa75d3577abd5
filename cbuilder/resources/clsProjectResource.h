// clsProjectResource, the one model of the project's resource.rc that the
// form designer and the form code generation read menus and icons from. It
// compiles the script with the resource compiler when resource.res is
// missing or older, through the build console's rcConsole, and reloads the
// model when either file changed since the last load.
#pragma once

#include "LibraryResourceProject.h"
#include "OlePictures.h"
#include "clsResEdit.h"
#include "frmConsole.h"

#include "LateBound.h"

#include <memory>
#include <optional>
#include <string>

namespace cbuilder::resources {

class clsProjectResource {
    // The model's services come first: m_res is built on them.
    LibraryState& library_;
    const std::unique_ptr<win::frmConsole>& console_;
    const win::DispatchDriver& documents_;
    LibraryResourceProject project_;
    OlePictureLoader pictures_;

public:
    // The console window and the IDE's document manager are the builder's
    // own, set at connect and gone after disconnect.
    clsProjectResource(LibraryState& library, const std::unique_ptr<win::frmConsole>& console,
                       const win::DispatchDriver& documents);

    // The model of the project's script.
    clsResEdit m_res;

    // True when the model reflects the project's resource.rc. False when the
    // project lists no resource.rc, when the resource compiler failed (its
    // messages are in the output pane, the model is kept) or when the script
    // could not be read (the reason is in the output pane).
    bool LoadProjectResource();
    // Forgets the model, so that the next LoadProjectResource reloads it.
    void Invalidate();

private:
    enum class CompileResult { compiled, failed, notStarted };
    CompileResult Compile__(const std::string& script, const std::string& compiled, const std::string& folder);
    void ReportLoadError__(const std::string& script);
};

} // namespace cbuilder::resources
