#include "stdafx.h"

CAccount::CAccount()
{
	m_Balance = 0;
	m_Partner = NULL;
}

CAccount::~CAccount()
{
	if (m_Partner)
		m_Partner->Release();
}

HRESULT CAccount::Owner(BSTR* outValue)
{
	*outValue = m_Owner.ToOLE();
	return S_OK;
}

HRESULT CAccount::Owner(BSTR NewValue)
{
	m_Owner = NewValue;
	return S_OK;
}

HRESULT CAccount::Note(VARIANT* outValue)
{
	VariantInit(outValue);
	return VariantCopy(outValue, &m_Note);
}

HRESULT CAccount::Note(VARIANT NewValue)
{
	m_Note = NewValue;
	return S_OK;
}

HRESULT CAccount::Balance(long* outValue)
{
	*outValue = m_Balance;
	return S_OK;
}

HRESULT CAccount::Balance(long NewValue)
{
	m_Balance = NewValue;
	return S_OK;
}

HRESULT CAccount::Partner(IDispatch** outValue)
{
	*outValue = m_Partner;
	if (*outValue)
		(*outValue)->AddRef();
	return S_OK;
}

HRESULT CAccount::Partner(IDispatch* NewValue)
{
	if (NewValue)
		NewValue->AddRef();
	if (m_Partner)
		m_Partner->Release();
	m_Partner = NewValue;
	return S_OK;
}

// The sinks see the balance by reference and may change it.
long CAccount::Deposit(long amount)
{
	m_Balance += amount;
	Changed(amount, (char*)"deposit", &m_Balance);
	return m_Balance;
}

HRESULT CAccount::Withdraw(long amount, long* outBalance)
{
	if (amount > m_Balance)
		return DISP_E_OVERFLOW;
	m_Balance -= amount;
	Changed(-amount, (char*)"withdraw", &m_Balance);
	*outBalance = m_Balance;
	return S_OK;
}

void CAccount::Double(long* outValue)
{
	*outValue *= 2;
}

HRESULT CAccount::Rename(char* text)
{
	m_Owner = text;
	return S_OK;
}

double CAccount::Interest(short years, float rate)
{
	double total = m_Balance;
	for (short year = 0; year < years; ++year)
		total += total * rate;
	return total - m_Balance;
}

VARIANT_BOOL CAccount::IsEmpty()
{
	return m_Balance == 0 ? VARIANT_TRUE : VARIANT_FALSE;
}

HRESULT CAccount::Close(BOOL force)
{
	if (m_Balance != 0 && !force)
		return E_FAIL;
	m_Balance = 0;
	Closed();
	return S_OK;
}

// 1 January 2001.
DATE CAccount::Opened()
{
	return 36892.0;
}

// A tenth of the amount.
CURRENCY CAccount::Fee(CURRENCY amount)
{
	CURRENCY fee;
	fee.int64 = amount.int64 / 10;
	return fee;
}

void CAccount::Changed(long amount, char* text, long* balance)
{
//OLE WIZARD GENERATED CODE
static BYTE parms[] = {VT_I4,VT_BSTR,VT_I4 | VTS_BYREF,0};

	USES_CONVERSION;
	FireEvent(DISPID_Changed, DISPATCH_METHOD, VT_VOID, NULL, parms,amount,SysAllocString(STRING2OLE(text)),balance);
}

void CAccount::Closed()
{
//OLE WIZARD GENERATED CODE
	FireEvent(DISPID_Closed, DISPATCH_METHOD, VT_VOID, NULL, NULL);
}
