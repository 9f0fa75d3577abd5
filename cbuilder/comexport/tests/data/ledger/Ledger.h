// Ledger: the application class of the ledger project, an in-process server
// of the project's exported classes.
#ifndef LEDGER_H
#define LEDGER_H

class Ledger : public VelkApplication
{
public:
	virtual BOOL InitInstance();
	virtual const VelkClassEntry* GetClassTable();
};

#endif
