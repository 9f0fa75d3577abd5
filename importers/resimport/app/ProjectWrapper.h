// ProjectWrapper: the IDE's project object as the builder hands it over,
// reached late-bound by member name. Built like the library's wrappers of
// ActiveX controls; only its dispatch part is used, its window is never
// created.
#ifndef PROJECTWRAPPER_H
#define PROJECTWRAPPER_H

#include <velkast.h>

#include "FilesWrapper.h"

class ProjectWrapper : public VelkControl
{
public:
    ProjectWrapper() {}
    // The copy holds its own reference to the same IDispatch.
    ProjectWrapper(const ProjectWrapper& other);
    ProjectWrapper& operator=(const ProjectWrapper& other);

    virtual LPCSTR GetClassName();

    VelkString GetFileName();
    FilesWrapper GetFiles();
};

#endif
