/*
 * Wraps the MSXML DOM calls so that strings, references and errors are handled in one place. Text
 * goes in through OleText and comes out through TextOf, both of which free the BSTR. Returned
 * interfaces go straight into a wrapper that takes over their reference. DomDocument::Create must
 * succeed before the other document calls, which throw E_POINTER on an empty wrapper.
 */
#include "DomDocument.h"

// MinGW's header names the interfaces without tying their ids to the types.
__CRT_UUID_DECL(IXMLDOMNode, 0x2933BF80, 0x7B36, 0x11D2, 0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60)
__CRT_UUID_DECL(IXMLDOMDocument, 0x2933BF81, 0x7B36, 0x11D2, 0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60)

namespace {

// Only failure codes throw; S_FALSE passes as success.
void Check(HRESULT hr)
{
    if (FAILED(hr))
        throw new VelkCOMException(hr);
}

// A call's text: its BSTR freed once it is read.
VelkString TextOf(BSTR bstr)
{
    VelkString strText;
    if (bstr)
        strText = bstr;
    SysFreeString(bstr);
    return strText;
}

// Owns a BSTR for the length of one call; a named local keeps it alive until the call returns.
class OleText
{
public:
    explicit OleText(const char* pszText) : m_bstr(VelkString(pszText ? pszText : "").ToOLE()) {}
    ~OleText() { SysFreeString(m_bstr); }
    BSTR Get() const { return m_bstr; }

private:
    // Declared but not defined, as a copy would free the same BSTR twice.
    OleText(const OleText&);
    OleText& operator=(const OleText&);
    BSTR m_bstr;
};

// Throws for a missing object, as a call on it would fail.
template <class Interface> Interface* Required(Interface* p)
{
    if (!p)
        throw new VelkCOMException(E_POINTER);
    return p;
}

// Shared by nodes and documents, since IXMLDOMDocument derives from IXMLDOMNode. The result holds
// the reference that appendChild returned, apart from the one in child.
DomNode Appended(IXMLDOMNode* pParent, const DomNode& child)
{
    IXMLDOMNode* pResult = 0;
    Check(Required(pParent)->appendChild(Required(child.Get()), &pResult));
    return DomNode(pResult);
}

DomNode SingleNode(IXMLDOMNode* pNode, const char* pszPattern)
{
    IXMLDOMNode* pResult = 0;
    OleText pattern(pszPattern);
    // No match is S_FALSE with a null node, so it passes Check and gives an empty DomNode; a
    // malformed pattern throws.
    Check(Required(pNode)->selectSingleNode(pattern.Get(), &pResult));
    return DomNode(pResult);
}

} // namespace

VelkString DomNode::GetNodeName() const
{
    BSTR bstr = 0;
    Check(Required(m_p)->get_nodeName(&bstr));
    return TextOf(bstr);
}

VelkString DomNode::GetText() const
{
    BSTR bstr = 0;
    Check(Required(m_p)->get_text(&bstr));
    return TextOf(bstr);
}

void DomNode::SetText(const char* pszText)
{
    OleText text(pszText);
    Check(Required(m_p)->put_text(text.Get()));
}

DomNode DomNode::AppendChild(const DomNode& child)
{
    return Appended(m_p, child);
}

DomNode DomNode::SelectSingleNode(const char* pszPattern) const
{
    return SingleNode(m_p, pszPattern);
}

long DomNodeList::GetLength() const
{
    long nLength = 0;
    Check(Required(m_p)->get_length(&nLength));
    return nLength;
}

DomNode DomNodeList::GetItem(long nIndex) const
{
    IXMLDOMNode* pNode = 0;
    Check(Required(m_p)->get_item(nIndex, &pNode));
    return DomNode(pNode);
}

// Reports failure by its result instead of throwing. COM must already be initialised on this
// thread.
BOOL DomDocument::Create()
{
    CLSID clsid;
    if (FAILED(CLSIDFromProgID(L"MSXML.DOMDocument", &clsid)))
        return FALSE;
    IXMLDOMDocument* pDocument = 0;
    if (FAILED(CoCreateInstance(clsid, 0, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, __uuidof(IXMLDOMDocument),
                                reinterpret_cast<void**>(&pDocument))) ||
        !pDocument)
        return FALSE;
    // The old document is released only once the new one exists, so a failed Create leaves the
    // wrapper as it was.
    if (m_p)
        m_p->Release();
    // CoCreateInstance already added the reference that m_p now owns, so no AddRef is needed.
    m_p = pDocument;
    return TRUE;
}

DomNode DomDocument::CreateNode(long nType, const char* pszName, const char* pszNamespaceURI)
{
    VARIANT type;
    VariantInit(&type);
    // createNode takes the node type as a VARIANT; a VT_I4 owns nothing and needs no clearing.
    type.vt = VT_I4;
    type.lVal = nType;
    OleText name(pszName);
    OleText namespaceURI(pszNamespaceURI);
    IXMLDOMNode* pNode = 0;
    Check(Required(m_p)->createNode(type, name.Get(), namespaceURI.Get(), &pNode));
    return DomNode(pNode);
}

DomNode DomDocument::AppendChild(const DomNode& child)
{
    return Appended(m_p, child);
}

DomNode DomDocument::SelectSingleNode(const char* pszPattern) const
{
    return SingleNode(m_p, pszPattern);
}

DomNodeList DomDocument::SelectNodes(const char* pszPattern) const
{
    IXMLDOMNodeList* pList = 0;
    OleText pattern(pszPattern);
    Check(Required(m_p)->selectNodes(pattern.Get(), &pList));
    return DomNodeList(pList);
}
