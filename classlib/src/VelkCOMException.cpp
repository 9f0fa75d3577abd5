/*
 * Stores an HRESULT with a help context that starts at 0.
 */
#include "VelkCOMException.h"

VelkCOMException::VelkCOMException(HRESULT scError) : m_dwHelpContext(0), m_scError(scError)
{
}

VelkCOMException::~VelkCOMException()
{
}
