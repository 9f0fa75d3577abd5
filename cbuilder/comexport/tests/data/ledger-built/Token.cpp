#include "stdafx.h"
IMPLEMENT_DUAL_INTERFACE
long __stdcall CToken::XToken::Value()
{
	MAKE_THIS_POINTER(CToken,Token)
	return pThis->Value();
}
CLSID const& CToken::GetCLSID()
{
static CLSID const clsid = { 0xa2ef73f4, 0x22f4, 0x45a2, { 0xad, 0x1, 0x7b, 0x76, 0xfd, 0x75, 0x45, 0xd2} };
	return clsid;
}
CLSID const& CToken::GetCoCLSID()
{
static CLSID const clsid = { 0x7cb7fde7, 0x446f, 0x4cb0, { 0xbd, 0x68, 0x9e, 0x59, 0xcb, 0xcb, 0x37, 0xa9} };
	return clsid;
}
CLSID const& CToken::GetSinkCLSID()
{
static CLSID const clsid = { 0x926f6b8, 0x1390, 0x4131, { 0x81, 0x21, 0x99, 0x89, 0xec, 0x39, 0xae, 0xd7} };
	return clsid;
}
END_IMPLEMENT_DUAL_INTERFACE


long CToken::Value()
{
	return 7;
}

