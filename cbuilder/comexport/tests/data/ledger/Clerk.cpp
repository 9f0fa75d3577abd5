#include "stdafx.h"

IMPLEMENT_DUAL_INTERFACE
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
