<?xml version="1.0"?>
<!-- The precompiled-header source of a new project; the builder writes the
     header itself. The template keeps its text as written (xml:space): each
     line ends with "&#13;" and the sheet's own line end. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="text"/>
<xsl:template match="/" xml:space="preserve">// The precompiled header of the project is built from this file.&#13;
#include "stdafx.h"&#13;
</xsl:template>
</xsl:stylesheet>
