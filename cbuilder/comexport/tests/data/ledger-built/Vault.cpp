#include "stdafx.h"

IMPLEMENT_DUAL_INTERFACE
long __stdcall CVault::XVault::Secret()
{
	MAKE_THIS_POINTER(CVault,Vault)
	return pThis->Secret();
}
CLSID const& CVault::GetCLSID()
{
static CLSID const clsid = { 0x7cc6ae3d, 0x159b, 0x4682, { 0xa5, 0xcf, 0xe3, 0x86, 0xe8, 0x82, 0x1f, 0x6} };
	return clsid;
}
CLSID const& CVault::GetCoCLSID()
{
static CLSID const clsid = { 0x2e6e13d1, 0xd0d7, 0x4dab, { 0x96, 0x57, 0x93, 0xea, 0xd, 0x1e, 0x44, 0xbd} };
	return clsid;
}
CLSID const& CVault::GetSinkCLSID()
{
static CLSID const clsid = { 0xc2c67657, 0x36e4, 0x4235, { 0xb1, 0x93, 0x95, 0x6, 0xe2, 0x56, 0x4c, 0x16} };
	return clsid;
}
END_IMPLEMENT_DUAL_INTERFACE

long CVault::Secret()
{
	return 11;
}

