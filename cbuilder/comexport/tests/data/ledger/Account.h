// CAccount: an account of the ledger, with its owner, a note, a balance and
// the partner it trades with; it reports every change of the balance.
#ifndef ACCOUNT_H
#define ACCOUNT_H

class CAccount : public VelkCOMServerItem
{
public:
	CAccount();
	virtual ~CAccount();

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
