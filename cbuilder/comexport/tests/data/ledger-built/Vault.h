// CVault: kept inside the server, registered but made by nobody else.
#ifndef VAULT_H
#define VAULT_H

class CVault : public VelkCOMServerItem
{
public:
	enum enumDISPIDs {
		DISPID_Secret = 0x1,
	};
	MAKE_DUAL_INTERFACE(CVault,Vault)
		COM_METHOD(long,Secret)();
	END_DUAL_INTERFACE(CVault,Vault)
	COM_EXPORT long Secret();
};

#endif

