<?xml version="1.0"?>
<!-- Each word, then two carriage returns, a line feed and a point, as plain
     text. The point keeps the line end: msxml3 trims the white space at the
     end of a text node of a document it loads. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="text"/>
<xsl:template match="/">
<xsl:for-each select="words/word"><xsl:value-of select="."/>;&#13;&#13;&#10;.</xsl:for-each>
</xsl:template>
</xsl:stylesheet>
