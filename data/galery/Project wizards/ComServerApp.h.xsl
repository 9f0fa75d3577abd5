<?xml version="1.0"?>
<!-- The application class of a COM server, named like the project: the
     builder writes the class table of the project's exported classes into
     its source. The template keeps its text as written (xml:space): each
     line ends with "&#13;" and the sheet's own line end. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="text"/>
<xsl:template match="/VARIABLES" xml:space="preserve">// The application object of <xsl:value-of select="PROJ_NAME"/>: the server of the project's COM-exported classes.&#13;
#ifndef <xsl:value-of select="PROJ_NAME"/>_APPLICATION_H&#13;
#define <xsl:value-of select="PROJ_NAME"/>_APPLICATION_H&#13;
&#13;
class <xsl:value-of select="PROJ_NAME"/> : public VelkApplication&#13;
{&#13;
public:&#13;
	virtual BOOL InitInstance();&#13;
	virtual const VelkClassEntry* GetClassTable();&#13;
};&#13;
&#13;
#endif&#13;
</xsl:template>
</xsl:stylesheet>
