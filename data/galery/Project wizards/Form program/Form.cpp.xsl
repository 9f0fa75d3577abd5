<?xml version="1.0"?>
<!-- The main form's class. The "PreCreateWindow" block is the one the form
     code generator writes for this form (window styles, controls, event
     map), so the first save in the designer changes nothing. The template
     keeps its text as written (xml:space): each line ends with "&#13;" and
     the sheet's own line end. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:import href="../Escaping.xsl"/>
<xsl:output method="text"/>
<xsl:variable name="class" select="/VARIABLES/FORM_CLASS"/>
<xsl:template match="/VARIABLES" xml:space="preserve">#include "stdafx.h"&#13;
&#13;
BOOL <xsl:value-of select="FORM_CLASS"/>::PreCreateWindow(LPCREATESTRUCT lpStruct)&#13;
{&#13;
//WARNING : VELKAST will create here default start properties&#13;
// DO NOT REMOVE&#13;
//[[ PreCreateWindow&#13;
<xsl:if test="MINBOX = '0'">	lpStruct->style &amp;= ~(WS_MINIMIZEBOX);&#13;
</xsl:if><xsl:choose><xsl:when test="FIXED = 'True'">	lpStruct->style |= WS_BORDER;&#13;
</xsl:when><xsl:otherwise>	lpStruct->style |= WS_THICKFRAME;&#13;
</xsl:otherwise></xsl:choose>// Create all controls on the form&#13;
	AddControl(lblGreeting,_T("Label"),_T("lblGreeting"));&#13;
<xsl:for-each select="BUTTONS/SEL/ORIGINAL/*">	AddControl(<xsl:value-of select="ID"/>,_T("Button"),_T("<xsl:value-of select="ID"/>"));&#13;
</xsl:for-each><xsl:if test="BUTTONS/SEL">// Make EVENT_SINK_MAP for all events of all controls&#13;
	BEGIN_AX_EVENTS(<xsl:value-of select="FORM_CLASS"/>)&#13;
<xsl:for-each select="BUTTONS/SEL/ORIGINAL/*">	BEGIN_CONTROL_EVENTS(_T("<xsl:value-of select="ID"/>"))&#13;
		ON_AX_EVENT(<xsl:value-of select="$class"/>,When_<xsl:value-of select="ID"/>Click,-600/*Click*/,0)&#13;
</xsl:for-each>	END_AX_EVENTS(<xsl:value-of select="FORM_CLASS"/>)&#13;
</xsl:if>//]]&#13;
&#13;
	//TODO : ADD YOUR CODE HERE&#13;
	return VelkWindow::PreCreateStruct(lpStruct);&#13;
}&#13;
<xsl:if test="BUTTONS/SEL/ORIGINAL/*[ID = 'cmdClose']">&#13;
void __cdecl <xsl:value-of select="FORM_CLASS"/>::When_cmdCloseClick()&#13;
{&#13;
	Close();&#13;
}&#13;
</xsl:if><xsl:if test="BUTTONS/SEL/ORIGINAL/*[ID = 'cmdReadme']">&#13;
// Shows the read-me file in Notepad.&#13;
void __cdecl <xsl:value-of select="FORM_CLASS"/>::When_cmdReadmeClick()&#13;
{&#13;
	char commandLine[] = "notepad.exe \"<xsl:call-template name="CppString"><xsl:with-param name="text" select="README"/></xsl:call-template>\"";&#13;
	STARTUPINFOA startup = {sizeof(startup)};&#13;
	PROCESS_INFORMATION process;&#13;
	if (CreateProcessA(NULL, commandLine, NULL, NULL, FALSE, 0, NULL, NULL, &amp;startup, &amp;process)) {&#13;
		CloseHandle(process.hThread);&#13;
		CloseHandle(process.hProcess);&#13;
	}&#13;
}&#13;
</xsl:if></xsl:template>
</xsl:stylesheet>
