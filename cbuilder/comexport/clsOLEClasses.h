// clsOLEClasses, the COM export step of a build: it regenerates the code and
// the type library of the exported classes that changed. Until the COM class
// export is here no class is exported, so the step changes nothing.
#pragma once

namespace cbuilder::comexport {

class clsOLEClasses {
public:
    void Run() {}
};

} // namespace cbuilder::comexport
