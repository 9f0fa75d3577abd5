// CToken: a token the ledger hands out; clients cannot make one themselves.
#ifndef TOKEN_H
#define TOKEN_H

class CToken : public VelkCOMServerItem
{
public:
	enum enumDISPIDs {
		DISPID_Value = 0x1,
	};
	MAKE_DUAL_INTERFACE(CToken,Token)
		COM_METHOD(long,Value)();
	END_DUAL_INTERFACE(CToken,Token)
	COM_EXPORT long Value();
};

#endif

