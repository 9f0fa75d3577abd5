// DomDocument, DomNode and DomNodeList: the import document's XML DOM
// (the system's "MSXML.DOMDocument"), early-bound through its interfaces.
// Every failing call throws a VelkCOMException pointer, which the catcher
// deletes. Copies share the object, each with a reference of its own.
#ifndef DOMDOCUMENT_H
#define DOMDOCUMENT_H

#include <velkast.h>

#include <msxml2.h>

// The shared part: one interface pointer, copied with a reference added.
template <class Interface> class DomPointer
{
public:
    DomPointer() : m_p(0) {}
    explicit DomPointer(Interface* p) : m_p(p) {}
    DomPointer(const DomPointer& other) : m_p(other.m_p)
    {
        if (m_p)
            m_p->AddRef();
    }
    DomPointer& operator=(const DomPointer& other)
    {
        if (other.m_p)
            other.m_p->AddRef();
        if (m_p)
            m_p->Release();
        m_p = other.m_p;
        return *this;
    }
    ~DomPointer()
    {
        if (m_p)
            m_p->Release();
    }
    BOOL IsEmpty() const { return m_p == 0; }
    Interface* Get() const { return m_p; }

protected:
    Interface* m_p;
};

class DomNode : public DomPointer<IXMLDOMNode>
{
public:
    DomNode() {}
    // Takes over the reference the caller holds.
    explicit DomNode(IXMLDOMNode* pNode) : DomPointer<IXMLDOMNode>(pNode) {}

    VelkString GetNodeName() const;
    VelkString GetText() const;
    void SetText(const char* pszText);
    DomNode AppendChild(const DomNode& child);
    // An empty node when nothing matches.
    DomNode SelectSingleNode(const char* pszPattern) const;
};

class DomNodeList : public DomPointer<IXMLDOMNodeList>
{
public:
    DomNodeList() {}
    explicit DomNodeList(IXMLDOMNodeList* pList) : DomPointer<IXMLDOMNodeList>(pList) {}

    long GetLength() const;
    DomNode GetItem(long nIndex) const;
};

class DomDocument : public DomPointer<IXMLDOMDocument>
{
public:
    DomDocument() {}

    // Creates the XML component's document; FALSE when it cannot be
    // created.
    BOOL Create();
    // A new node of the type (1 for an element) and name in the namespace.
    DomNode CreateNode(long nType, const char* pszName, const char* pszNamespaceURI);
    DomNode AppendChild(const DomNode& child);
    DomNode SelectSingleNode(const char* pszPattern) const;
    DomNodeList SelectNodes(const char* pszPattern) const;
};

#endif
