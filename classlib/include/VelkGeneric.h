// VelkGeneric: the designer's generic control, painted like an image.
#ifndef VELKGENERIC_H
#define VELKGENERIC_H

#include "VelkImage.h"

class VelkGeneric : public VelkImage
{
public:
    virtual LPCSTR GetClassName();
};

#endif
