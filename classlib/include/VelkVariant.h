// VelkVariant: a VARIANT that owns its value. It derives from VARIANT, so
// its vt and value members are its own; assigning a VARIANT copies it.
#ifndef VELKVARIANT_H
#define VELKVARIANT_H

#include <windows.h>
#include <oleauto.h>

class VelkVariant : public VARIANT
{
public:
    VelkVariant();
    VelkVariant(const VelkVariant& other);
    VelkVariant(const VARIANT& other);
    // VT_BSTR holding exactly the text.
    VelkVariant(const char* text);
    VelkVariant(long value);
    virtual ~VelkVariant();

    VelkVariant& operator=(const VelkVariant& other);
    VelkVariant& operator=(const VARIANT& other);

    // A bitwise copy of the held VARIANT: no new reference, the value still
    // belongs to this object.
    VARIANT GetVariant() const;
};

#endif
