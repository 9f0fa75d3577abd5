// FormConverter: the outside component that turns the intermediate XML into
// a designer form file, XML2VELK.VBImport. It is created by its ProgID
// through the class library's dispatch driver and called through its dual
// interface's virtual table: the first member after IDispatch's seven gives
// the warnings of the last conversion, the second converts.
#ifndef FORMCONVERTER_H
#define FORMCONVERTER_H

#include "VelkDispatchDriver.h"
#include "VelkString.h"

// The converter's dual interface as its virtual table lays it out. It is
// implemented outside the program only, so it has external linkage: an
// interface the compiler saw no implementation of in a closed scope would
// let it take every call through it for unreachable.
struct IFormConverter : public IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_Warnings(BSTR* warnings) = 0;
    virtual HRESULT STDMETHODCALLTYPE Convert(BSTR xmlPath, BSTR className, BSTR formPath, BSTR* error) = 0;
};

class FormConverter
{
public:
    // FALSE when the component cannot be created.
    BOOL Create();
    // The conversion's error text; empty on success. A failing call throws
    // a VelkCOMException.
    VelkString Convert(const char* xmlPath, const char* className, const char* formPath);
    // The warnings of the last conversion; empty when there are none.
    VelkString Warnings();

private:
    VelkDispatchDriver m_driver;
};

#endif
