// The macros that the COM export block and the exported classes of a
// project are written with. Only what they produce is fixed:
//
// Application source, between "//[[ COM EXPORT DATA" and "//]]":
//   static IID IID_IApplication = <LIBID>;
//   static IID IID_I<external name> = <coclass CLSID>;     one per class
//   IMPLEMENT_COM_APP(<application class>)
//   EXPORT_COM_CLASS(<class>,<external name>,<instancing>)  one per class
//   END_IMPLEMENT_COM_APP(<library name>)
// defines the application class's GetClassTable. Every ProgID is the library
// name, a point and the external name.
//
// Exported class, header: MAKE_DUAL_INTERFACE(<class>,<external name>), the
// COM_METHOD(<return type>,<method>)(<parameters>); lines in the order of the
// interface's functions in the type library, END_DUAL_INTERFACE(<class>,
// <external name>). They declare the nested dual interface class X<external
// name>, its member and the overrides GetCLSID, GetCoCLSID, GetSinkCLSID and
// GetDualInterface. Exported member functions carry one of the markers
// COM_EXPORT, COM_EXPORT_PROPGET, COM_EXPORT_PROPSET, COM_EXPORT_PROPLET or
// COM_EVENT first in their declaration; they stay ordinary member functions.
//
// Exported class, implementation file: IMPLEMENT_DUAL_INTERFACE ...
// END_IMPLEMENT_DUAL_INTERFACE around the nested class's methods and the
// three identifier functions; each method begins with
// MAKE_THIS_POINTER(<class>,<external name>), which declares pThis, the
// object the nested class belongs to.
#ifndef VELKCOMEXPORT_H
#define VELKCOMEXPORT_H

#include <new>

#include "VelkCOMManager.h"
#include "VelkCOMServerItem.h"

// The creator of a class-table entry; 0 when the object cannot be allocated.
template <class TheClass> IUnknown* VelkCreateObject()
{
    return new (std::nothrow) TheClass;
}

#define IMPLEMENT_COM_APP(theApp)                                                                           \
    const VelkClassEntry* theApp::GetClassTable()                                                           \
    {                                                                                                       \
        static const VelkClassEntry classTable[] = {

#define EXPORT_COM_CLASS(theClass, extName, kind) {&IID_I##extName, VelkCreateObject<theClass>, #extName, kind},

#define END_IMPLEMENT_COM_APP(libName)                                                                      \
            {&IID_IApplication, 0, #libName, 0}                                                             \
        };                                                                                                  \
        return classTable;                                                                                  \
    }

#define MAKE_DUAL_INTERFACE(theClass, extName)                                                              \
    class X##extName : public VelkDualInterface                                                             \
    {                                                                                                       \
    public:                                                                                                 \
        explicit X##extName(theClass* pOuter) : VelkDualInterface(pOuter), m_pOuter(pOuter) {}              \
        theClass* const m_pOuter;

#define COM_METHOD(retType, name) virtual retType __stdcall name

#define END_DUAL_INTERFACE(theClass, extName)                                                               \
    } m_x##extName{this};                                                                                   \
    virtual const CLSID& GetCLSID();                                                                        \
    virtual const CLSID& GetCoCLSID();                                                                      \
    virtual const CLSID& GetSinkCLSID();                                                                    \
    virtual VelkDualInterface* GetDualInterface() { return &m_x##extName; }

#define IMPLEMENT_DUAL_INTERFACE
#define END_IMPLEMENT_DUAL_INTERFACE

#define MAKE_THIS_POINTER(theClass, extName) theClass* pThis = m_pOuter;

#define COM_EXPORT
#define COM_EXPORT_PROPGET
#define COM_EXPORT_PROPSET
#define COM_EXPORT_PROPLET
#define COM_EVENT

#endif
