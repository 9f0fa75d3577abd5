// FilesWrapper: the files collection of the IDE's project, reached
// late-bound by member name.
#ifndef FILESWRAPPER_H
#define FILESWRAPPER_H

#include <velkast.h>

class FilesWrapper : public VelkDispatchDriver
{
public:
    explicit FilesWrapper(IDispatch* pFiles) : VelkDispatchDriver(pFiles) {}

    // Adds the file with its kind (1 implementation, 2 definition, 3 form).
    void Add(const char* pszPath, short nKind);
};

#endif
