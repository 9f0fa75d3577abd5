<?xml version="1.0"?>
<!-- The statements for each checked control: its text read, trimmed and
     written back, or its check read, inverted and written back. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
	<xsl:output method="text"/>
	<xsl:template match="/">
		<xsl:for-each select="VARIABLES/PICKED/SEL/ORIGINAL/*">
			<xsl:choose>
				<xsl:when test="STRING = '1'">
					<xsl:text>&#9;</xsl:text><xsl:value-of select="VALUE"/><xsl:value-of select="GET"/><xsl:text>;&#13;&#10;</xsl:text>
					<xsl:text>&#9;sText.Trim();&#13;&#10;</xsl:text>
					<xsl:text>&#9;</xsl:text><xsl:value-of select="VALUE"/><xsl:value-of select="SET"/><xsl:text>;&#13;&#10;</xsl:text>
				</xsl:when>
				<xsl:otherwise>
					<xsl:text>&#9;Value = !</xsl:text><xsl:value-of select="VALUE"/><xsl:value-of select="GET"/><xsl:text>;&#13;&#10;</xsl:text>
					<xsl:text>&#9;</xsl:text><xsl:value-of select="VALUE"/><xsl:value-of select="SET"/><xsl:text>;&#13;&#10;</xsl:text>
				</xsl:otherwise>
			</xsl:choose>
		</xsl:for-each>
	</xsl:template>
</xsl:stylesheet>
