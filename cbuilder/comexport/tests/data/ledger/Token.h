// CToken: a token the ledger hands out; clients cannot make one themselves.
#ifndef TOKEN_H
#define TOKEN_H

class CToken : public VelkCOMServerItem
{
public:
	COM_EXPORT long Value();
};

#endif
