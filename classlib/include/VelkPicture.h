// VelkPicture: the picture box of the "Control!Picture" kind.
#ifndef VELKPICTURE_H
#define VELKPICTURE_H

#include "VelkImage.h"

class VelkPicture : public VelkImage
{
public:
    virtual LPCSTR GetClassName();
};

#endif
