<?xml version="1.0"?>
<!-- The handler's code: one statement setting the chosen control's text,
     or a comment when the choice is no built-in control. The template
     keeps its text as written (xml:space). -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:import href="../../Project%20wizards/Escaping.xsl"/>
<xsl:output method="text"/>
<xsl:variable name="chosen" select="/VARIABLES/CONTROL"/>
<xsl:variable name="class" select="/VARIABLES/_CONTROLS/*[VALUE = $chosen]/TYPE"/>
<xsl:template match="/VARIABLES" xml:space="preserve"><xsl:choose><xsl:when test="starts-with($class, 'Control!')">	<xsl:value-of select="$chosen"/>.SetText("<xsl:call-template name="CppString"><xsl:with-param name="text" select="TEXT"/></xsl:call-template>");</xsl:when><xsl:otherwise>	// No control with a text was chosen</xsl:otherwise></xsl:choose></xsl:template>
</xsl:stylesheet>
