// CClassTree: the wrapper class of the class-tree control, as the class
// insertion writes wrappers of imported ActiveX controls.
#ifndef CLASSTREE_H
#define CLASSTREE_H

class CClassTree : public VelkControl
{
public:
    const CLSID& GetCLSID()
    {
        static const CLSID clsid = {0x80859633, 0x11E4, 0x4D21, {0xA2, 0xC1, 0x9E, 0xB5, 0xDF, 0xDD, 0xE5, 0x6B}};
        return clsid;
    }
};

#endif
