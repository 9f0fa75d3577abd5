<?xml version="1.0"?>
<!-- The application source of a COM server: the block of the class table,
     which every build that exports a class writes anew (until then it holds
     a table without classes), and the entry points of a program or of a DLL
     (SERVER_KIND). Started by COM, a program shows no window and ends when
     its last object is released; started by hand, it shows its main window.
     The template keeps its text as written (xml:space): each line ends with
     "&#13;" and the sheet's own line end. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:import href="Escaping.xsl"/>
<xsl:output method="text"/>
<xsl:template match="/VARIABLES" xml:space="preserve">#include "stdafx.h"&#13;
&#13;
//[[ COM EXPORT DATA&#13;
static IID IID_IApplication={ 0x0, 0x0, 0x0, { 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0} };&#13;
IMPLEMENT_COM_APP(<xsl:value-of select="PROJ_NAME"/>)&#13;
END_IMPLEMENT_COM_APP(<xsl:value-of select="PROJ_NAME"/>)&#13;
//]]&#13;
&#13;
<xsl:choose><xsl:when test="SERVER_KIND = 'DLL'">IMPLEMENT_DLLMAIN(<xsl:value-of select="PROJ_NAME"/>)&#13;
&#13;
// A server shows no window of its own.&#13;
BOOL <xsl:value-of select="PROJ_NAME"/>::InitInstance()&#13;
{&#13;
	return TRUE;&#13;
}&#13;
</xsl:when><xsl:otherwise>IMPLEMENT_WINMAIN(<xsl:value-of select="PROJ_NAME"/>)&#13;
&#13;
BOOL <xsl:value-of select="PROJ_NAME"/>::InitInstance()&#13;
{&#13;
	if (m_nStartMode == StartByCOM)&#13;
		return TRUE;&#13;
	VelkWindow* pWindow = new VelkWindow;&#13;
	if (!CreateWindowA("VelkWindowClass", "<xsl:call-template name="CppString"><xsl:with-param name="text" select="CAPTION"/></xsl:call-template>", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,&#13;
		400, 240, NULL, NULL, m_hInstance, pWindow)) {&#13;
		delete pWindow;&#13;
		return FALSE;&#13;
	}&#13;
	m_pMainWindow = pWindow;&#13;
	ShowWindow(pWindow->m_hWnd, m_nCmdShow);&#13;
	return TRUE;&#13;
}&#13;
</xsl:otherwise></xsl:choose></xsl:template>
</xsl:stylesheet>
