<?xml version="1.0"?>
<!-- The class of the main form. The "Controls" block is the one the form
     code generator writes for this form, so the first save in the designer
     changes nothing. The template keeps its text as written (xml:space):
     each line ends with "&#13;" and the sheet's own line end. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="text"/>
<xsl:template match="/VARIABLES" xml:space="preserve">// <xsl:value-of select="FORM_CLASS"/>: the class of the designed form <xsl:value-of select="FORM_NAME"/>, the main window.&#13;
// The blocks between "//[[" and "//]]" are written again whenever the form&#13;
// is saved in the designer; the rest is yours.&#13;
#ifndef <xsl:value-of select="FORM_CLASS"/>_H&#13;
#define <xsl:value-of select="FORM_CLASS"/>_H&#13;
&#13;
class <xsl:value-of select="FORM_CLASS"/> : public VelkWindow&#13;
{&#13;
public:&#13;
//[[ Controls&#13;
	VelkLabel lblGreeting;&#13;
<xsl:for-each select="BUTTONS/SEL/ORIGINAL/*">	VelkButton <xsl:value-of select="ID"/>;&#13;
</xsl:for-each>//]]&#13;
&#13;
protected:&#13;
	virtual BOOL PreCreateWindow(LPCREATESTRUCT lpStruct);&#13;
<xsl:for-each select="BUTTONS/SEL/ORIGINAL/*">	void __cdecl When_<xsl:value-of select="ID"/>Click();&#13;
</xsl:for-each>};&#13;
&#13;
#endif&#13;
</xsl:template>
</xsl:stylesheet>
