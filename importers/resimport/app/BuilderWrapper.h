// BuilderWrapper: the builder add-in that started the tool, told of every
// file the export adds to the project. Reached late-bound by member name.
#ifndef BUILDERWRAPPER_H
#define BUILDERWRAPPER_H

#include <velkast.h>

class BuilderWrapper : public VelkDispatchDriver
{
public:
    BuilderWrapper() {}

    // Raises the builder's event with its three arguments.
    void OnEvent(long nEventID, const VARIANT& first, const VARIANT& second, const VARIANT& third);
};

#endif
