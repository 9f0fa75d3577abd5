// UImport: the object that the builder creates to start an import. It holds
// the IDE's project and the builder, and each Show opens a main window bound
// to them.
#ifndef UIMPORT_H
#define UIMPORT_H

#include <velkast.h>

#include "BuilderWrapper.h"
#include "ProjectWrapper.h"

class ResImport_Window;

class UImport : public VelkCOMServerItem
{
public:
    enum enumDISPIDs {
        DISPID_Project = 0x60020001,
        DISPID_Show = 0x60020002,
        DISPID_Builder = 0x60020003,
    };
    MAKE_DUAL_INTERFACE(UImport, UImport)
        COM_METHOD(void, Show)();
        COM_METHOD(IDispatch*, get_Project)();
        COM_METHOD(void, putref_Project)(IDispatch* pProject);
        COM_METHOD(IDispatch*, get_Builder)();
        COM_METHOD(void, putref_Builder)(IDispatch* pBuilder);
    END_DUAL_INTERFACE(UImport, UImport)
    virtual const VelkInterfaceEntry* GetInterfaceTable();

    COM_EXPORT void Show();
    COM_EXPORT_PROPGET IDispatch* Project();
    COM_EXPORT_PROPSET void Project(IDispatch* pProject);
    COM_EXPORT_PROPGET IDispatch* Builder();
    COM_EXPORT_PROPSET void Builder(IDispatch* pBuilder);

    // The coclass, for the application's class table.
    static const CLSID& ClassId();

    UImport();
    virtual ~UImport();

private:
    ProjectWrapper m_project;
    ResImport_Window* m_pMainWindow;
    BuilderWrapper m_builder;
};

#endif
