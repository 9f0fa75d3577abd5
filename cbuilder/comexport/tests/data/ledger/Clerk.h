// CClerk: the one clerk of the ledger, who counts what was handed to it.
#ifndef CLERK_H
#define CLERK_H

class CClerk : public VelkCOMServerItem
{
public:
	CClerk();

	enum enumDISPIDs {
		DISPID_PROPGET_Name = 0x1,
		DISPID_Name = 0x1,
		DISPID_Check = 0x2,
	};
	MAKE_DUAL_INTERFACE(CClerk,Clerk)
		COM_METHOD(HRESULT,get_Name)(BSTR* outValue);
		COM_METHOD(HRESULT,set_Name)(BSTR NewValue);
		COM_METHOD(long,Check)(int code);
	END_DUAL_INTERFACE(CClerk,Clerk)
	COM_EXPORT_PROPGET HRESULT Name(BSTR* outValue);
	COM_EXPORT_PROPLET HRESULT Name(BSTR NewValue);
	COM_EXPORT HRESULT Count(LPCSTR prefix, LPSTR suffix, int* outLength);
	COM_EXPORT HRESULT Hand(IUnknown* item, LPDISPATCH folder);
	COM_EXPORT int Handed();
	// Where the clerk works: its process and the command line that started it.
	COM_EXPORT long Process();
	COM_EXPORT BSTR CommandLine();

protected:
	VelkString m_Name;
	int m_Handed;
};

#endif
