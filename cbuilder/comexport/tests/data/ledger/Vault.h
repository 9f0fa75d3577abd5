// CVault: kept inside the server, registered but made by nobody else.
#ifndef VAULT_H
#define VAULT_H

class CVault : public VelkCOMServerItem
{
public:
	COM_EXPORT long Secret();
};

#endif
