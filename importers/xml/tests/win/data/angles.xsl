<?xml version="1.0"?>
<!-- Each word between angle brackets, in a document of the default XML
     output: the brackets come back as entities, which the driver turns into
     characters again. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:template match="/">
<list><xsl:for-each select="words/word">&lt;<xsl:value-of select="."/>&gt;;</xsl:for-each></list>
</xsl:template>
</xsl:stylesheet>
