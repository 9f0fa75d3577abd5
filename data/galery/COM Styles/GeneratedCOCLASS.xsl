<?xml version="1.0"?>
<!-- The class list of an imported control ("class_data.temp"): a line with
     the CLSID of each coclass, then one line per dispinterface it
     implements that the document still holds, as the wrapper class's name,
     "@@", a blank and the interface's implementation flags. Lines end with
     CR LF. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="text"/>

<xsl:variable name="nl" select="'&#13;&#10;'"/>

<xsl:template match="/TYPELIB">
    <xsl:for-each select="TYPEINFO[TYPE='COCLASS']">
        <xsl:value-of select="GUID"/><xsl:value-of select="$nl"/>
        <xsl:for-each select="DISPINTERFACE[NAME = /TYPELIB/TYPEINFO[TYPE='DISPINTERFACE']/NAME]">
            <xsl:value-of select="NAME"/><xsl:text>@@ </xsl:text><xsl:value-of select="IMPLFLAGS"/><xsl:value-of select="$nl"/>
        </xsl:for-each>
    </xsl:for-each>
</xsl:template>

</xsl:stylesheet>
