// The wizard documents over MSXML: creation by class id, synchronous loading
// from a file's URL, XSL-pattern queries, and the few node operations the
// engine needs. A failing call throws the run-time error of its HRESULT.
#include "WizardXml.h"

#include "Bstr.h"
#include "RuntimeError.h"
#include "Variant.h"

#include "WizardNames.h"

// MinGW's header names the node and element interfaces without tying their
// ids to the types.
__CRT_UUID_DECL(IXMLDOMNode, 0x2933BF80, 0x7B36, 0x11D2, 0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60)
__CRT_UUID_DECL(IXMLDOMElement, 0x2933BF86, 0x7B36, 0x11D2, 0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60)

namespace cbuilder::codegen {

using velkast::com::Bstr;
using velkast::com::ComPtr;
using velkast::com::Variant;
using velkast::com::WideFromBstr;

namespace {

// MSXML 2's DOMDocument, which reads XSL patterns in its queries.
constexpr CLSID kDomDocument = {0x2933BF90, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

// Only failure codes throw. S_FALSE, with which MSXML reports that there was nothing to return,
// passes, so callers see an empty pointer instead of an error.
void Check(HRESULT result, const char* what)
{
    if (FAILED(result))
        throw velkast::errors::RuntimeError(static_cast<long>(result), std::string("XML: ") + what + " failed");
}

std::vector<XmlNode> NodesOf(IXMLDOMNodeList* list)
{
    // The list is copied into a vector, so a caller can add or remove nodes in the document while
    // going through the result.
    std::vector<XmlNode> nodes;
    if (!list)
        return nodes;
    long count = 0;
    Check(list->get_length(&count), "reading a node list");
    for (long i = 0; i < count; ++i) {
        ComPtr<IXMLDOMNode> node;
        Check(list->get_item(i, node.Receive()), "reading a node list");
        nodes.emplace_back(std::move(node));
    }
    return nodes;
}

XmlParseError ParseErrorOf(IXMLDOMDocument* document)
{
    XmlParseError error;
    ComPtr<IXMLDOMParseError> parseError;
    // When there is no parse error object to read, the result keeps its defaults, and a code of 0
    // tells the caller so.
    if (FAILED(document->get_parseError(parseError.Receive())) || !parseError)
        return error;
    Bstr reason;
    parseError->get_errorCode(&error.code);
    parseError->get_reason(reason.Receive());
    parseError->get_line(&error.line);
    error.reason = WideFromBstr(reason.Get());
    return error;
}

} // namespace

std::wstring XmlNode::Text() const
{
    // An empty node reads as empty text, so the result of a query without a match can be read
    // directly. The methods that write or query use the node without this test and need one that
    // is not empty.
    if (!node_)
        return {};
    Bstr text;
    Check(node_->get_text(text.Receive()), "reading a text");
    return WideFromBstr(text.Get());
}

std::wstring XmlNode::Attribute(const std::wstring& name) const
{
    ComPtr<IXMLDOMElement> element;
    Variant value;
    // The order matters: the element pointer is valid only once As has succeeded. A missing
    // attribute is answered with S_FALSE, not a failure, hence the comparison with S_OK. A missing
    // attribute and an empty one look the same to the caller.
    if (FAILED(node_.As(element)) || element->getAttribute(Bstr(name).Get(), value.Receive()) != S_OK ||
        value.Get().vt != VT_BSTR)
        return L"";
    return WideFromBstr(value.Get().bstrVal);
}

void XmlNode::SetAttribute(const std::wstring& name, const std::wstring& value) const
{
    ComPtr<IXMLDOMElement> element;
    // Unlike reading an attribute, setting one on a node that is not an element throws.
    Check(node_.As(element), "reading an element");
    Check(element->setAttribute(Bstr(name).Get(), Variant(std::wstring_view(value)).Get()), "setting an attribute");
}

void XmlNode::SetText(const std::wstring& text) const
{
    // The text replaces whatever the node contained, child elements included.
    Check(node_->put_text(Bstr(text).Get()), "writing a text");
}

std::wstring XmlNode::ChildText(const std::wstring& name) const
{
    // The first child of the name decides, even if its text is empty. Names are compared exactly,
    // with case and any prefix.
    for (const XmlNode& child : ChildElements()) {
        Bstr nodeName;
        Check(child.Get()->get_nodeName(nodeName.Receive()), "reading a name");
        if (nodeName.View() == name)
            return child.Text();
    }
    return {};
}

// Tells a missing child from an empty one, which ChildText cannot do, as it returns empty text for
// both.
bool XmlNode::HasChild(const std::wstring& name) const
{
    for (const XmlNode& child : ChildElements()) {
        Bstr nodeName;
        Check(child.Get()->get_nodeName(nodeName.Receive()), "reading a name");
        if (nodeName.View() == name)
            return true;
    }
    return false;
}

XmlNode XmlNode::SelectSingle(const std::wstring& pattern) const
{
    ComPtr<IXMLDOMNode> found;
    HRESULT result = node_->selectSingleNode(Bstr(pattern).Get(), found.Receive());
    // No match is a success code and gives an empty node; a pattern that MSXML cannot read throws.
    Check(result, "a query");
    return XmlNode(std::move(found));
}

std::vector<XmlNode> XmlNode::Select(const std::wstring& pattern) const
{
    ComPtr<IXMLDOMNodeList> list;
    Check(node_->selectNodes(Bstr(pattern).Get(), list.Receive()), "a query");
    return NodesOf(list.Get());
}

std::vector<XmlNode> XmlNode::ChildNodes() const
{
    ComPtr<IXMLDOMNodeList> list;
    Check(node_->get_childNodes(list.Receive()), "reading child nodes");
    return NodesOf(list.Get());
}

std::vector<XmlNode> XmlNode::ChildElements() const
{
    std::vector<XmlNode> elements;
    // ChildNodes returns a vector of its own, so its nodes can be moved out instead of copied.
    for (XmlNode& child : ChildNodes())
        if (child.IsElement())
            elements.push_back(std::move(child));
    return elements;
}

bool XmlNode::IsElement() const
{
    DOMNodeType type = NODE_INVALID;
    // An empty node, or one whose type cannot be read, counts as no element rather than as an
    // error.
    return node_ && SUCCEEDED(node_->get_nodeType(&type)) && type == NODE_ELEMENT;
}

XmlNode XmlNode::AppendChild(const XmlNode& child) const
{
    ComPtr<IXMLDOMNode> appended;
    // The returned node is the child in its new place. A child that already has a parent is moved,
    // not copied; use CloneDeep first to keep the original where it is.
    Check(node_->appendChild(child.Get(), appended.Receive()), "appending a node");
    return XmlNode(std::move(appended));
}

void XmlNode::RemoveChild(const XmlNode& child) const
{
    ComPtr<IXMLDOMNode> removed;
    // The node must be a direct child of this one; otherwise the call fails and throws.
    Check(node_->removeChild(child.Get(), removed.Receive()), "removing a node");
}

XmlNode XmlNode::CloneDeep() const
{
    ComPtr<IXMLDOMNode> copy;
    // VARIANT_TRUE copies the whole subtree. The copy has no parent until it is appended
    // somewhere.
    Check(node_->cloneNode(VARIANT_TRUE, copy.Receive()), "copying a node");
    return XmlNode(std::move(copy));
}

XmlDocument::XmlDocument()
{
    // COM must already be initialised on the calling thread, or creation fails and the constructor
    // throws.
    Check(CoCreateInstance(kDomDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument, document_.ReceiveVoid()),
          "creating a document");
    // Load depends on this: with asynchronous loading it could return before the file had been
    // parsed, and its answer would mean nothing.
    Check(document_->put_async(VARIANT_FALSE), "asking for synchronous loading");
}

std::optional<XmlParseError> XmlDocument::Load(const std::wstring& path)
{
    VARIANT_BOOL loaded = VARIANT_FALSE;
    HRESULT result = document_->load(Variant(std::wstring_view(velkast::codegen::FileUrlOf(path))).Get(), &loaded);
    // Both tests are needed, because a file that does not parse is reported with a success code
    // and loaded left false.
    if (SUCCEEDED(result) && loaded == VARIANT_TRUE)
        return std::nullopt;
    XmlParseError error = ParseErrorOf(document_.Get());
    // A failure must not carry the code 0. If the parser recorded none, the HRESULT of the call
    // stands in, or E_FAIL when even that was a success.
    if (error.code == 0)
        error.code = FAILED(result) ? static_cast<long>(result) : static_cast<long>(E_FAIL);
    return error;
}

bool XmlDocument::Save(const std::wstring& path) const
{
    // The plain path is passed here, while Load turns it into a URL. A failure is returned as
    // false and does not throw.
    return SUCCEEDED(document_->save(Variant(std::wstring_view(path)).Get()));
}

XmlParseError XmlDocument::LastError() const
{
    return ParseErrorOf(document_.Get());
}

XmlNode XmlDocument::AsNode() const
{
    // This is the same document seen through its node interface, not a copy, so changes made
    // through the node change the document.
    ComPtr<IXMLDOMNode> node;
    Check(document_.As(node), "reading a document");
    return XmlNode(std::move(node));
}

XmlNode XmlDocument::Root() const
{
    ComPtr<IXMLDOMElement> root;
    Check(document_->get_documentElement(root.Receive()), "reading the root");
    ComPtr<IXMLDOMNode> node;
    // An empty document gives a null root with a success code. It skips the conversion and comes
    // back as an empty node.
    if (root)
        Check(root.As(node), "reading the root");
    return XmlNode(std::move(node));
}

XmlNode XmlDocument::CreateElement(const std::wstring& name) const
{
    ComPtr<IXMLDOMElement> element;
    // The element belongs to this document but is not part of its tree until AppendChild places
    // it.
    Check(document_->createElement(Bstr(name).Get(), element.Receive()), "creating an element");
    ComPtr<IXMLDOMNode> node;
    Check(element.As(node), "creating an element");
    return XmlNode(std::move(node));
}

XmlNode XmlDocument::RootOrCreate(const std::wstring& rootName) const
{
    // A document can have only one root element, so an existing one is returned whatever its name;
    // rootName counts only when there is none.
    if (XmlNode root = Root())
        return root;
    return AsNode().AppendChild(CreateElement(rootName));
}

void XmlDocument::RemoveRoot() const
{
    // The root element, not merely the first node: a loaded file starts
    // with its XML declaration.
    if (XmlNode root = Root())
        AsNode().RemoveChild(root);
}

void XmlDocument::SetPreserveWhiteSpace(bool preserve) const
{
    // The setting takes effect while text is parsed, so it has to be made before Load.
    Check(document_->put_preserveWhiteSpace(preserve ? VARIANT_TRUE : VARIANT_FALSE), "keeping white space");
}

bool XmlDocument::TransformNode(const XmlDocument& styleSheet, std::wstring& output) const
{
    ComPtr<IXMLDOMNode> sheet;
    Check(styleSheet.document_.As(sheet), "reading a style sheet");
    Bstr text;
    HRESULT result = document_->transformNode(sheet.Get(), text.Receive());
    // On failure output keeps its former content; nothing is thrown.
    if (FAILED(result))
        return false;
    output = WideFromBstr(text.Get());
    return true;
}

XmlNode FirstWithChildText(const std::vector<XmlNode>& nodes, const std::wstring& child, const std::wstring& text)
{
    for (const XmlNode& node : nodes)
        if (node.HasChild(child) && node.ChildText(child) == text)
            return node;
    return {};
}

} // namespace cbuilder::codegen
