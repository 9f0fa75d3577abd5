// ResImportApp: the import tool's application object. Started by hand it
// opens the main window at once; started by COM it waits for a client, whose
// UImport object opens the windows.
#ifndef RESIMPORTAPP_H
#define RESIMPORTAPP_H

#include <velkast.h>

class ResImportApp : public VelkApplication
{
public:
    virtual BOOL InitInstance();
    virtual void ExitInstance();
    virtual const VelkClassEntry* GetClassTable();
    virtual ~ResImportApp();
};

#endif
