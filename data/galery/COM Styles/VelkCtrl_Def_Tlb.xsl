<?xml version="1.0"?>
<!-- The header of the wrapper classes of one ActiveX control: the class of
     the control's default dispinterface derives from the class library's
     control host and names the control's CLSID (GetCLSID), so that a form
     creates the control through it; the other dispinterfaces the control
     uses are wrapped on the dispatch driver. Classes are written base
     first (by ISORT_ORDER). Lines end with CR LF. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="text"/>

<!-- The loaded sheet keeps no text of blanks alone, nor the tabs that
     begin a text: blanks and tabs that stand alone are written from these. -->
<xsl:variable name="nl" select="'&#13;&#10;'"/>
<xsl:variable name="sp" select="' '"/>
<xsl:variable name="tab" select="'&#9;'"/>

<!-- The coclass imported is the document's first; its default interface is
     its first that is not a source of events. -->
<xsl:variable name="coclass" select="/TYPELIB/TYPEINFO[TYPE='COCLASS'][1]"/>
<xsl:variable name="control" select="$coclass/DISPINTERFACE[floor(IMPLFLAGS div 2) mod 2 = 0][1]/NAME"/>

<xsl:template match="/TYPELIB">
    <xsl:text>// Wrapper classes of the control </xsl:text><xsl:value-of select="$coclass/NAME"/>
    <xsl:text> of the type library </xsl:text><xsl:value-of select="NAME"/>
    <xsl:value-of select="$nl"/>
    <xsl:text>// Generated from the library: changes are lost when it is imported again.</xsl:text>
    <xsl:value-of select="$nl"/>
    <xsl:text>#pragma once</xsl:text><xsl:value-of select="$nl"/>
    <xsl:for-each select="TYPEINFO[TYPE='DISPINTERFACE']">
        <xsl:sort select="ISORT_ORDER" data-type="number"/>
        <xsl:value-of select="$nl"/>
        <xsl:if test="DESCRIPTION != ''"><xsl:text>// </xsl:text><xsl:value-of select="translate(DESCRIPTION, '&#13;&#10;', '  ')"/><xsl:value-of select="$nl"/></xsl:if>
        <xsl:choose>
            <xsl:when test="NAME = $control">
                <xsl:text>class </xsl:text><xsl:value-of select="NAME"/><xsl:text> : public VelkControl</xsl:text><xsl:value-of select="$nl"/>
                <xsl:text>{</xsl:text><xsl:value-of select="$nl"/>
                <xsl:text>public:</xsl:text><xsl:value-of select="$nl"/>
                <xsl:value-of select="$tab"/><xsl:text>const CLSID&amp; GetCLSID()</xsl:text><xsl:value-of select="$nl"/>
                <xsl:value-of select="$tab"/><xsl:text>{</xsl:text><xsl:value-of select="$nl"/>
                <xsl:value-of select="$tab"/><xsl:value-of select="$tab"/><xsl:text>static const CLSID clsid = </xsl:text>
                <xsl:call-template name="guid-initializer"><xsl:with-param name="guid" select="$coclass/GUID"/></xsl:call-template>
                <xsl:text>;</xsl:text><xsl:value-of select="$nl"/>
                <xsl:value-of select="$tab"/><xsl:value-of select="$tab"/><xsl:text>return clsid;</xsl:text><xsl:value-of select="$nl"/>
                <xsl:value-of select="$tab"/><xsl:text>}</xsl:text><xsl:value-of select="$nl"/>
            </xsl:when>
            <xsl:otherwise>
                <xsl:text>class </xsl:text><xsl:value-of select="NAME"/><xsl:text> : public VelkDispatchDriver</xsl:text><xsl:value-of select="$nl"/>
                <xsl:text>{</xsl:text><xsl:value-of select="$nl"/>
                <xsl:text>public:</xsl:text><xsl:value-of select="$nl"/>
                <xsl:value-of select="$tab"/><xsl:value-of select="NAME"/><xsl:text>() {}</xsl:text><xsl:value-of select="$nl"/>
                <xsl:value-of select="$tab"/><xsl:text>explicit </xsl:text><xsl:value-of select="NAME"/>
                <xsl:text>(LPDISPATCH pDispatch) : VelkDispatchDriver(pDispatch) {}</xsl:text><xsl:value-of select="$nl"/>
            </xsl:otherwise>
        </xsl:choose>
        <xsl:call-template name="member-declarations"/>
        <xsl:text>};</xsl:text><xsl:value-of select="$nl"/>
    </xsl:for-each>
</xsl:template>

<!-- {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX} as a CLSID's initializer. -->
<xsl:template name="guid-initializer">
    <xsl:param name="guid"/>
    <xsl:text>{0x</xsl:text><xsl:value-of select="substring($guid, 2, 8)"/>
    <xsl:text>, 0x</xsl:text><xsl:value-of select="substring($guid, 11, 4)"/>
    <xsl:text>, 0x</xsl:text><xsl:value-of select="substring($guid, 16, 4)"/>
    <xsl:text>, {0x</xsl:text><xsl:value-of select="substring($guid, 21, 2)"/>
    <xsl:text>, 0x</xsl:text><xsl:value-of select="substring($guid, 23, 2)"/>
    <xsl:text>, 0x</xsl:text><xsl:value-of select="substring($guid, 26, 2)"/>
    <xsl:text>, 0x</xsl:text><xsl:value-of select="substring($guid, 28, 2)"/>
    <xsl:text>, 0x</xsl:text><xsl:value-of select="substring($guid, 30, 2)"/>
    <xsl:text>, 0x</xsl:text><xsl:value-of select="substring($guid, 32, 2)"/>
    <xsl:text>, 0x</xsl:text><xsl:value-of select="substring($guid, 34, 2)"/>
    <xsl:text>, 0x</xsl:text><xsl:value-of select="substring($guid, 36, 2)"/>
    <xsl:text>}}</xsl:text>
</xsl:template>

<!-- The declarations of a wrapper's functions and properties. -->
<xsl:template name="member-declarations">
    <xsl:for-each select="FUNCTION">
        <xsl:variable name="usable"><xsl:call-template name="function-usable"/></xsl:variable>
        <xsl:if test="$usable = 'yes'">
            <xsl:value-of select="$tab"/>
            <xsl:call-template name="cpp">
                <xsl:with-param name="kind"><xsl:call-template name="kind"><xsl:with-param name="c" select="RET_TYPE/PARAM"/></xsl:call-template></xsl:with-param>
                <xsl:with-param name="role" select="'ret'"/>
            </xsl:call-template>
            <xsl:value-of select="$sp"/><xsl:call-template name="method-name"/>
            <xsl:text>(</xsl:text><xsl:call-template name="parameter-list"/><xsl:text>);</xsl:text><xsl:value-of select="$nl"/>
        </xsl:if>
    </xsl:for-each>
    <xsl:for-each select="VARIABLE[VARKIND='DISPATCH_PROPERTY']">
        <xsl:variable name="kind"><xsl:call-template name="kind"><xsl:with-param name="c" select="VAR_TYPE/PARAM"/></xsl:call-template></xsl:variable>
        <xsl:if test="not(contains($kind, 'BAD') or contains($kind, '*') or $kind = 'VOID')">
            <xsl:if test="not(../FUNCTION[NAME = concat('Get', current()/NAME)])">
                <xsl:value-of select="$tab"/>
                <xsl:call-template name="cpp"><xsl:with-param name="kind" select="$kind"/><xsl:with-param name="role" select="'ret'"/></xsl:call-template>
                <xsl:text> Get</xsl:text><xsl:value-of select="NAME"/><xsl:text>();</xsl:text><xsl:value-of select="$nl"/>
            </xsl:if>
            <xsl:if test="floor(VARFLAGS) mod 2 = 0 and not(../FUNCTION[NAME = concat('Set', current()/NAME)])">
                <xsl:value-of select="$tab"/><xsl:text>void Set</xsl:text><xsl:value-of select="NAME"/><xsl:text>(</xsl:text>
                <xsl:call-template name="cpp"><xsl:with-param name="kind" select="$kind"/><xsl:with-param name="role" select="'in'"/></xsl:call-template>
                <xsl:text> newValue);</xsl:text><xsl:value-of select="$nl"/>
            </xsl:if>
        </xsl:if>
    </xsl:for-each>
</xsl:template>

<!-- ==== Shared by the header and implementation sheets (each sheet stands
     alone, as the importer loads it from its bytes). ==== -->

<!-- The name of a function in the wrapper: Get, Set or SetRef before a
     property's name. -->
<xsl:template name="method-name">
    <xsl:choose>
        <xsl:when test="INVOKE='INVOKE_PROPERTYGET'">Get<xsl:value-of select="NAME"/></xsl:when>
        <xsl:when test="INVOKE='INVOKE_PROPERTYPUT'">Set<xsl:value-of select="NAME"/></xsl:when>
        <xsl:when test="INVOKE='INVOKE_PROPERTYPUTREF'">SetRef<xsl:value-of select="NAME"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="NAME"/></xsl:otherwise>
    </xsl:choose>
</xsl:template>

<!-- "yes" for a function the wrapper offers: not restricted, every type one
     the driver passes, no result by reference, and no method of the same
     interface already named like its property function. -->
<xsl:template name="function-usable">
    <xsl:variable name="kinds">
        <xsl:call-template name="kind"><xsl:with-param name="c" select="RET_TYPE/PARAM"/></xsl:call-template>
        <xsl:text>|</xsl:text>
        <xsl:for-each select="PARAM"><xsl:call-template name="kind"/>,</xsl:for-each>
    </xsl:variable>
    <xsl:choose>
        <xsl:when test="floor(FUNCFLAGS) mod 2 = 1">no</xsl:when>
        <xsl:when test="contains($kinds, 'BAD') or contains(substring-before($kinds, '|'), '*')">no</xsl:when>
        <xsl:when test="INVOKE != 'INVOKE_FUNC' and ../FUNCTION[INVOKE='INVOKE_FUNC'][NAME = concat(substring('GetSetSetRef', 1 + 3 * (current()/INVOKE != 'INVOKE_PROPERTYGET'), 3 + 3 * (current()/INVOKE = 'INVOKE_PROPERTYPUTREF')), current()/NAME)]">no</xsl:when>
        <xsl:otherwise>yes</xsl:otherwise>
    </xsl:choose>
</xsl:template>

<xsl:template name="parameter-list">
    <xsl:for-each select="PARAM">
        <xsl:if test="position() &gt; 1">, </xsl:if>
        <xsl:variable name="kind"><xsl:call-template name="kind"/></xsl:variable>
        <xsl:call-template name="cpp"><xsl:with-param name="kind" select="$kind"/><xsl:with-param name="role" select="'in'"/></xsl:call-template>
        <xsl:value-of select="$sp"/><xsl:value-of select="@NAME"/>
    </xsl:for-each>
</xsl:template>

<!-- The kind of the type that an element (a PARAM, or the PTR inside one)
     describes: I2 I4 R4 R8 CY DATE BSTR DISP UNK BOOL VARIANT UI1 ARRAY VOID,
     with "*" for one by reference, or BAD for one the driver cannot pass. -->
<xsl:template name="kind">
    <xsl:param name="c" select="."/>
    <xsl:choose>
        <xsl:when test="$c/PTR">
            <xsl:variable name="inner" select="$c/PTR"/>
            <xsl:choose>
                <xsl:when test="$inner/TYPE = 29 and ($inner/TYPENAME = 'DISPINTERFACE' or $inner/TYPENAME = 'COCLASS')">DISP</xsl:when>
                <xsl:when test="$inner/TYPE = 29 and $inner/TYPENAME = 'INTERFACE'">UNK</xsl:when>
                <xsl:otherwise>
                    <xsl:variable name="pointed"><xsl:call-template name="kind"><xsl:with-param name="c" select="$inner"/></xsl:call-template></xsl:variable>
                    <xsl:choose>
                        <xsl:when test="contains($pointed, '*') or $pointed = 'BAD' or $pointed = 'VOID' or $pointed = 'ARRAY'">BAD</xsl:when>
                        <xsl:otherwise><xsl:value-of select="$pointed"/>*</xsl:otherwise>
                    </xsl:choose>
                </xsl:otherwise>
            </xsl:choose>
        </xsl:when>
        <xsl:when test="$c/TYPE = 29">
            <xsl:variable name="alias" select="/TYPELIB/TYPEINFO[TYPE='ALIAS'][NAME = $c/NAME]/ALIAS_TYPE"/>
            <xsl:choose>
                <xsl:when test="$alias"><xsl:call-template name="kind"><xsl:with-param name="c" select="$alias"/></xsl:call-template></xsl:when>
                <xsl:when test="$c/TYPENAME = 'ENUM' or $c/TYPENAME = 'ALIAS'">I4</xsl:when>
                <xsl:when test="$c/TYPENAME = 'DISPINTERFACE' or $c/TYPENAME = 'COCLASS'">DISP</xsl:when>
                <xsl:when test="$c/TYPENAME = 'INTERFACE'">UNK</xsl:when>
                <xsl:otherwise>BAD</xsl:otherwise>
            </xsl:choose>
        </xsl:when>
        <xsl:when test="$c/TYPE = 2">I2</xsl:when>
        <xsl:when test="$c/TYPE = 3 or $c/TYPE = 10 or $c/TYPE = 18 or $c/TYPE = 19 or $c/TYPE = 22 or $c/TYPE = 23">I4</xsl:when>
        <xsl:when test="$c/TYPE = 4">R4</xsl:when>
        <xsl:when test="$c/TYPE = 5">R8</xsl:when>
        <xsl:when test="$c/TYPE = 6">CY</xsl:when>
        <xsl:when test="$c/TYPE = 7">DATE</xsl:when>
        <xsl:when test="$c/TYPE = 8">BSTR</xsl:when>
        <xsl:when test="$c/TYPE = 9">DISP</xsl:when>
        <xsl:when test="$c/TYPE = 11">BOOL</xsl:when>
        <xsl:when test="$c/TYPE = 12">VARIANT</xsl:when>
        <xsl:when test="$c/TYPE = 13">UNK</xsl:when>
        <xsl:when test="$c/TYPE = 16 or $c/TYPE = 17">UI1</xsl:when>
        <xsl:when test="$c/TYPE = 24 or $c/TYPE = 25">VOID</xsl:when>
        <xsl:when test="$c/TYPE = 27">ARRAY</xsl:when>
        <xsl:otherwise>BAD</xsl:otherwise>
    </xsl:choose>
</xsl:template>

<!-- The C++ type of a kind, as a parameter ("in") or as a result ("ret"):
     texts go in as C strings and come back as VelkString. -->
<xsl:template name="cpp">
    <xsl:param name="kind"/>
    <xsl:param name="role"/>
    <xsl:variable name="base" select="translate($kind, '*', '')"/>
    <xsl:choose>
        <xsl:when test="$base = 'I2'">short</xsl:when>
        <xsl:when test="$base = 'I4'">long</xsl:when>
        <xsl:when test="$base = 'R4'">float</xsl:when>
        <xsl:when test="$base = 'R8'">double</xsl:when>
        <xsl:when test="$base = 'CY' and $role = 'in' and $kind = 'CY'">const CY*</xsl:when>
        <xsl:when test="$base = 'CY'">CY</xsl:when>
        <xsl:when test="$base = 'DATE'">DATE</xsl:when>
        <xsl:when test="$kind = 'BSTR' and $role = 'in'">LPCSTR</xsl:when>
        <xsl:when test="$kind = 'BSTR'">VelkString</xsl:when>
        <xsl:when test="$base = 'BSTR'">BSTR</xsl:when>
        <xsl:when test="$base = 'DISP'">LPDISPATCH</xsl:when>
        <xsl:when test="$base = 'UNK'">LPUNKNOWN</xsl:when>
        <xsl:when test="$base = 'BOOL'">BOOL</xsl:when>
        <xsl:when test="$base = 'VARIANT'">VARIANT</xsl:when>
        <xsl:when test="$base = 'UI1'">BYTE</xsl:when>
        <xsl:when test="$base = 'ARRAY' and $role = 'in'">SAFEARRAY*</xsl:when>
        <xsl:when test="$base = 'ARRAY'">VARIANT</xsl:when>
        <xsl:otherwise>void</xsl:otherwise>
    </xsl:choose>
    <xsl:if test="contains($kind, '*')">*</xsl:if>
</xsl:template>

<!-- The dispatch driver's code of a PARAM's type. -->
<xsl:template name="vt">
    <xsl:param name="role"/>
    <xsl:variable name="kind"><xsl:call-template name="kind"/></xsl:variable>
    <xsl:call-template name="vt-of-kind"><xsl:with-param name="kind" select="$kind"/><xsl:with-param name="role" select="$role"/></xsl:call-template>
</xsl:template>

<xsl:template name="vt-of-kind">
    <xsl:param name="kind"/>
    <xsl:param name="role"/>
    <xsl:variable name="base" select="translate($kind, '*', '')"/>
    <xsl:choose>
        <xsl:when test="$kind = 'BSTR'">0x7F</xsl:when>
        <xsl:when test="$base = 'ARRAY' and $role = 'ret'">VT_VARIANT</xsl:when>
        <xsl:when test="$base = 'ARRAY'">VT_SAFEARRAY</xsl:when>
        <xsl:when test="$base = 'DISP'">VT_DISPATCH</xsl:when>
        <xsl:when test="$base = 'UNK'">VT_UNKNOWN</xsl:when>
        <xsl:when test="$base = 'VOID'">VT_EMPTY</xsl:when>
        <xsl:otherwise>VT_<xsl:value-of select="$base"/></xsl:otherwise>
    </xsl:choose>
    <xsl:if test="contains($kind, '*')"> | VTS_BYREF</xsl:if>
</xsl:template>

</xsl:stylesheet>
