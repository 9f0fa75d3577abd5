#include "stdafx.h"

IMPLEMENT_DUAL_INTERFACE
HRESULT __stdcall CClerk::XClerk::get_Name(BSTR* outValue)
{
	MAKE_THIS_POINTER(CClerk,Clerk)
	return pThis->Name(outValue);
}
HRESULT __stdcall CClerk::XClerk::set_Name(BSTR NewValue)
{
	MAKE_THIS_POINTER(CClerk,Clerk)
	return pThis->Name(NewValue);
}
HRESULT __stdcall CClerk::XClerk::Count(BSTR prefix,BSTR suffix,int* outLength)
{
	MAKE_THIS_POINTER(CClerk,Clerk)
	return pThis->Count(OLE2STRING(prefix),OLE2STRING(suffix),outLength);
}
HRESULT __stdcall CClerk::XClerk::Hand(IUnknown* item,IDispatch* folder)
{
	MAKE_THIS_POINTER(CClerk,Clerk)
	return pThis->Hand(item,folder);
}
int __stdcall CClerk::XClerk::Handed()
{
	MAKE_THIS_POINTER(CClerk,Clerk)
	return pThis->Handed();
}
long __stdcall CClerk::XClerk::Process()
{
	MAKE_THIS_POINTER(CClerk,Clerk)
	return pThis->Process();
}
BSTR __stdcall CClerk::XClerk::CommandLine()
{
	MAKE_THIS_POINTER(CClerk,Clerk)
	return pThis->CommandLine();
}
CLSID const& CClerk::GetCLSID()
{
static CLSID const clsid = { 0xa152c400, 0x8683, 0x4bb8, { 0xb0, 0xc, 0x5b, 0xba, 0x7a, 0xe0, 0xce, 0xea} };
	return clsid;
}
CLSID const& CClerk::GetCoCLSID()
{
static CLSID const clsid = { 0x44ae12fc, 0x864a, 0x4f6f, { 0xaa, 0x71, 0x27, 0xf5, 0x83, 0xb6, 0x80, 0x46} };
	return clsid;
}
CLSID const& CClerk::GetSinkCLSID()
{
static CLSID const clsid = { 0x3cea945b, 0x4f44, 0x4ac9, { 0x95, 0xb4, 0x99, 0x6c, 0xe8, 0xd2, 0xd9, 0x9a} };
	return clsid;
}
END_IMPLEMENT_DUAL_INTERFACE

CClerk::CClerk()
{
	m_Handed = 0;
}

HRESULT CClerk::Name(BSTR* outValue)
{
	*outValue = m_Name.ToOLE();
	return S_OK;
}

HRESULT CClerk::Name(BSTR NewValue)
{
	m_Name = NewValue;
	return S_OK;
}

HRESULT CClerk::Count(LPCSTR prefix, LPSTR suffix, int* outLength)
{
	*outLength = lstrlenA(prefix) + lstrlenA(suffix);
	return S_OK;
}

HRESULT CClerk::Hand(IUnknown* item, LPDISPATCH folder)
{
	if (item)
		++m_Handed;
	if (folder)
		++m_Handed;
	return S_OK;
}

int CClerk::Handed()
{
	return m_Handed;
}

long CClerk::Process()
{
	return (long)GetCurrentProcessId();
}

BSTR CClerk::CommandLine()
{
	USES_CONVERSION;
	return SysAllocString(STRING2OLE(GetCommandLineA()));
}

