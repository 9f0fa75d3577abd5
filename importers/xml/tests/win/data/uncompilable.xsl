<?xml version="1.0"?>
<!-- Well-formed, but its expression cannot be compiled. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:template match="/"><a><xsl:value-of select="1 +"/></a></xsl:template>
</xsl:stylesheet>
