<?xml version="1.0"?>
<!-- The console program's one source. The template keeps its text as
     written (xml:space): each line ends with "&#13;" and the sheet's own
     line end. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:import href="../Escaping.xsl"/>
<xsl:output method="text"/>
<xsl:template match="/VARIABLES" xml:space="preserve">#include "stdafx.h"&#13;
&#13;
#include &lt;stdio.h&gt;&#13;
&#13;
int main()&#13;
{&#13;
	for (int line = 0; line &lt; <xsl:call-template name="WholeNumber"><xsl:with-param name="text" select="REPEAT"/><xsl:with-param name="minimum" select="1"/><xsl:with-param name="maximum" select="100"/></xsl:call-template>; ++line)&#13;
		printf("%s\n", "<xsl:call-template name="CppString"><xsl:with-param name="text" select="GREETING"/></xsl:call-template>");&#13;
<xsl:if test="WAIT = '1'">	char answer[256];&#13;
	fgets(answer, sizeof(answer), stdin);&#13;
</xsl:if>	return 0;&#13;
}&#13;
</xsl:template>
</xsl:stylesheet>
