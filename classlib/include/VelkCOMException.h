// VelkCOMException: a COM failure that the library throws, by pointer. The
// catcher deletes the object.
#ifndef VELKCOMEXCEPTION_H
#define VELKCOMEXCEPTION_H

#include <windows.h>

#include "VelkString.h"

class VelkCOMException
{
public:
    explicit VelkCOMException(HRESULT scError);
    virtual ~VelkCOMException();

    VelkString m_strDescription;
    DWORD m_dwHelpContext;
    VelkString m_strHelpFile;
    VelkString m_strSource;
    // The failing HRESULT, or the server's scode when it raised an exception.
    HRESULT m_scError;
};

#endif
