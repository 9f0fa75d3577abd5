#include "stdafx.h"
IMPLEMENT_DUAL_INTERFACE
HRESULT __stdcall CAccount::XAccount::get_Owner(BSTR* outValue)
{
	MAKE_THIS_POINTER(CAccount,Account)
	return pThis->Owner(outValue);
}
HRESULT __stdcall CAccount::XAccount::set_Owner(BSTR NewValue)
{
	MAKE_THIS_POINTER(CAccount,Account)
	return pThis->Owner(NewValue);
}
HRESULT __stdcall CAccount::XAccount::get_Note(VARIANT* outValue)
{
	MAKE_THIS_POINTER(CAccount,Account)
	return pThis->Note(outValue);
}
HRESULT __stdcall CAccount::XAccount::set_Note(VARIANT NewValue)
{
	MAKE_THIS_POINTER(CAccount,Account)
	return pThis->Note(NewValue);
}
HRESULT __stdcall CAccount::XAccount::get_Balance(long* outValue)
{
	MAKE_THIS_POINTER(CAccount,Account)
	return pThis->Balance(outValue);
}
HRESULT __stdcall CAccount::XAccount::set_Balance(int NewValue)
{
	MAKE_THIS_POINTER(CAccount,Account)
	return pThis->Balance(NewValue);
}
HRESULT __stdcall CAccount::XAccount::get_Partner(IDispatch** outValue)
{
	MAKE_THIS_POINTER(CAccount,Account)
	return pThis->Partner(outValue);
}
HRESULT __stdcall CAccount::XAccount::set_Partner(IDispatch* NewValue)
{
	MAKE_THIS_POINTER(CAccount,Account)
	return pThis->Partner(NewValue);
}
long __stdcall CAccount::XAccount::Deposit(int amount)
{
	MAKE_THIS_POINTER(CAccount,Account)
	return pThis->Deposit(amount);
}
HRESULT __stdcall CAccount::XAccount::Withdraw(int amount,long* outBalance)
{
	MAKE_THIS_POINTER(CAccount,Account)
	return pThis->Withdraw(amount,outBalance);
}
void __stdcall CAccount::XAccount::Double(long* outValue)
{
	MAKE_THIS_POINTER(CAccount,Account)
	pThis->Double(outValue);
}
HRESULT __stdcall CAccount::XAccount::Rename(BSTR text)
{
	MAKE_THIS_POINTER(CAccount,Account)
	return pThis->Rename(OLE2STRING(text));
}
double __stdcall CAccount::XAccount::Interest(short years,float rate)
{
	MAKE_THIS_POINTER(CAccount,Account)
	return pThis->Interest(years,rate);
}
VARIANT_BOOL __stdcall CAccount::XAccount::IsEmpty()
{
	MAKE_THIS_POINTER(CAccount,Account)
	return pThis->IsEmpty();
}
HRESULT __stdcall CAccount::XAccount::Close(VARIANT_BOOL force)
{
	MAKE_THIS_POINTER(CAccount,Account)
	return pThis->Close(force);
}
DATE __stdcall CAccount::XAccount::Opened()
{
	MAKE_THIS_POINTER(CAccount,Account)
	return pThis->Opened();
}
CURRENCY __stdcall CAccount::XAccount::Fee(CURRENCY amount)
{
	MAKE_THIS_POINTER(CAccount,Account)
	return pThis->Fee(amount);
}
CLSID const& CAccount::GetCLSID()
{
static CLSID const clsid = { 0x8de746c9, 0x2d31, 0x49f8, { 0x87, 0xbd, 0xd3, 0x2a, 0xb8, 0xe8, 0xb4, 0xa2} };
	return clsid;
}
CLSID const& CAccount::GetCoCLSID()
{
static CLSID const clsid = { 0x9514b9c8, 0xca60, 0x4f36, { 0x90, 0x50, 0xa6, 0x74, 0xe4, 0x53, 0xe8, 0xe7} };
	return clsid;
}
CLSID const& CAccount::GetSinkCLSID()
{
static CLSID const clsid = { 0x17376fb9, 0xd4c4, 0x4019, { 0x8a, 0xc9, 0x5c, 0x5a, 0x72, 0xa0, 0x60, 0x17} };
	return clsid;
}
END_IMPLEMENT_DUAL_INTERFACE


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

