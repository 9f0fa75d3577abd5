// CAccount: an account of the ledger, with its owner, a note, a balance and
// the partner it trades with; it reports every change of the balance.
#ifndef ACCOUNT_H
#define ACCOUNT_H

class CAccount : public VelkCOMServerItem
{
public:
	CAccount();
	virtual ~CAccount();

	enum enumDISPIDs {
		DISPID_PROPGET_Owner = 0x1,
		DISPID_Owner = 0x1,
		DISPID_PROPGET_Note = 0x2,
		DISPID_Note = 0x2,
		DISPID_PROPGET_Balance = 0x60020000,
		DISPID_Balance = 0x60020000,
		DISPID_PROPGET_Partner = 0x60020001,
		DISPID_Partner = 0x60020001,
		DISPID_Deposit = 0x60020007,
		DISPID_Withdraw = 0x10,
		DISPID_Double = 0x60020002,
		DISPID_Rename = 0x60020003,
		DISPID_Interest = 0x60020004,
		DISPID_IsEmpty = 0x60020005,
		DISPID_Close = 0x11,
		DISPID_Opened = 0x60020006,
		DISPID_Fee = 0x60020008,
		DISPID_Changed = 0x60020011,
		DISPID_Closed = 0x20,
	};
	MAKE_DUAL_INTERFACE(CAccount,Account)
		COM_METHOD(HRESULT,get_Owner)(BSTR* outValue);
		COM_METHOD(HRESULT,set_Owner)(BSTR NewValue);
		COM_METHOD(HRESULT,get_Note)(VARIANT* outValue);
		COM_METHOD(HRESULT,set_Note)(VARIANT NewValue);
		COM_METHOD(HRESULT,get_Balance)(long* outValue);
		COM_METHOD(HRESULT,set_Balance)(int NewValue);
		COM_METHOD(HRESULT,get_Partner)(IDispatch** outValue);
		COM_METHOD(HRESULT,set_Partner)(IDispatch* NewValue);
		COM_METHOD(long,Deposit)(int amount);
		COM_METHOD(HRESULT,Withdraw)(int amount,long* outBalance);
		COM_METHOD(void,Double)(long* outValue);
		COM_METHOD(HRESULT,Rename)(BSTR text);
		COM_METHOD(double,Interest)(short years,float rate);
		COM_METHOD(VARIANT_BOOL,IsEmpty)();
		COM_METHOD(HRESULT,Close)(VARIANT_BOOL force);
		COM_METHOD(DATE,Opened)();
		COM_METHOD(CURRENCY,Fee)(CURRENCY amount);
	END_DUAL_INTERFACE(CAccount,Account)
	COM_EXPORT_PROPGET HRESULT Owner(BSTR* outValue);
	COM_EXPORT_PROPLET HRESULT Owner(BSTR NewValue);
	COM_EXPORT_PROPGET HRESULT Note(VARIANT* outValue);
	COM_EXPORT_PROPLET HRESULT Note(VARIANT NewValue);
	COM_EXPORT_PROPGET HRESULT Balance(long* outValue);
	COM_EXPORT_PROPLET HRESULT Balance(long NewValue);
	COM_EXPORT_PROPGET HRESULT Partner(IDispatch** outValue);
	COM_EXPORT_PROPSET HRESULT Partner(IDispatch* NewValue);
	// Adds the amount; the new balance.
	COM_EXPORT long Deposit(long amount);
	// Takes the amount off; fails when the balance would fall below zero.
	COM_EXPORT HRESULT Withdraw(long amount, long* outBalance);
	COM_EXPORT void Double(long* outValue);
	COM_EXPORT HRESULT Rename(char* text);
	COM_EXPORT double Interest(short years,
		float rate);
	COM_EXPORT VARIANT_BOOL IsEmpty();
	COM_EXPORT /* with force (even with money on it; none is kept) */ HRESULT Close(BOOL force);
	COM_EXPORT DATE Opened();
	COM_EXPORT CURRENCY Fee(CURRENCY amount);
	COM_EVENT void Changed(long amount, char* text, long* balance);
	COM_EVENT void Closed();

protected:
	VelkString m_Owner;
	VelkVariant m_Note;
	long m_Balance;
	IDispatch* m_Partner;
};

#endif

