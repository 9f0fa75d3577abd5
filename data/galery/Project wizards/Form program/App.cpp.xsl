<?xml version="1.0"?>
<!-- The application of a form program: the main window is made from the
     form stored in the resources under the form's name in capitals. The
     template keeps its text as written (xml:space): each line ends with
     "&#13;" and the sheet's own line end. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="text"/>
<xsl:variable name="lower" select="'abcdefghijklmnopqrstuvwxyz'"/>
<xsl:variable name="upper" select="'ABCDEFGHIJKLMNOPQRSTUVWXYZ'"/>
<xsl:template match="/VARIABLES" xml:space="preserve">#include "stdafx.h"&#13;
&#13;
BOOL C<xsl:value-of select="PROJ_NAME"/>App::InitInstance()&#13;
{&#13;
	<xsl:value-of select="FORM_CLASS"/>* pForm = new <xsl:value-of select="FORM_CLASS"/>;&#13;
	if (!pForm->CreateFromForm(NULL, "<xsl:value-of select="translate(FORM_NAME, $lower, $upper)"/>")) {&#13;
		delete pForm;&#13;
		return FALSE;&#13;
	}&#13;
	m_pMainWindow = pForm;&#13;
	ShowWindow(pForm->m_hWnd, m_nCmdShow);&#13;
	UpdateWindow(pForm->m_hWnd);&#13;
	return TRUE;&#13;
}&#13;
&#13;
IMPLEMENT_WINMAIN(C<xsl:value-of select="PROJ_NAME"/>App)&#13;
</xsl:template>
</xsl:stylesheet>
