// Libsift: the in-process server of the type-library importer, built on the
// class library. Its one class is Importer (ProgID "Libsift.Importer").
#ifndef LIBSIFT_H
#define LIBSIFT_H

#include <velkast.h>

class LibsiftApp : public VelkApplication
{
public:
    virtual const VelkClassEntry* GetClassTable();
};

#endif
