/*
 * Turns the intermediate file into a tree of plain XmlElement values, so the caller handles no COM
 * objects. ReadIntermediateXml reads the bytes, widens them, has MSXML parse the string and passes
 * the root to ReadElement, which copies the tree recursively. Each failure it detects comes back
 * as text in the variant's other alternative. The calling thread must have COM initialised.
 */
#include "IntermediateXmlFile.h"

#include "Bstr.h"
#include "ComPtr.h"
#include "SideFile.h"

#include <msxml2.h>

namespace xml2velk {

namespace {

using velkast::com::AnsiFromBstr;
using velkast::com::Bstr;
using velkast::com::ComPtr;

// Deeper than any form nests its controls; a tree built deeper would take
// the converter's stack with it.
constexpr int kDeepestElement = 200;

// Leaves all the nested ReadElement calls at once; ReadIntermediateXml catches it and turns it
// into a text.
struct TooDeep {};

std::string NodeName(IXMLDOMNode* node)
{
    Bstr name;
    node->get_nodeName(name.Receive());
    return AnsiFromBstr(name.Get());
}

std::string NodeText(IXMLDOMNode* node)
{
    VARIANT value;
    VariantInit(&value);
    std::string text;
    // A node without a string value gives an empty text. The string is copied before VariantClear
    // frees the BSTR.
    if (SUCCEEDED(node->get_nodeValue(&value)) && V_VT(&value) == VT_BSTR)
        text = AnsiFromBstr(V_BSTR(&value));
    VariantClear(&value);
    return text;
}

void ReadAttributes(IXMLDOMNode* node, XmlElement& element)
{
    ComPtr<IXMLDOMNamedNodeMap> attributes;
    long count = 0;
    // A COM call can succeed and still hand back no object, so the pointer is tested as well as
    // the result.
    if (FAILED(node->get_attributes(attributes.Receive())) || !attributes || FAILED(attributes->get_length(&count)))
        return;
    for (long i = 0; i < count; ++i) {
        ComPtr<IXMLDOMNode> attribute;
        if (SUCCEEDED(attributes->get_item(i, attribute.Receive())) && attribute)
            element.attributes.emplace_back(NodeName(attribute.Get()), NodeText(attribute.Get()));
    }
}

XmlElement ReadElement(IXMLDOMNode* node, int depth)
{
    // The root has depth 0, so an element at depth 200 is still read and one at 201 throws.
    if (depth > kDeepestElement)
        throw TooDeep {};
    XmlElement element;
    element.name = NodeName(node);
    ReadAttributes(node, element);
    ComPtr<IXMLDOMNode> child;
    node->get_firstChild(child.Receive());
    while (child) {
        DOMNodeType type = NODE_INVALID;
        child->get_nodeType(&type);
        // Text around child elements is joined and its position among them is lost: "a<b/>c" gives
        // the text "ac" and one child. Comments and other node types are skipped.
        if (type == NODE_ELEMENT)
            element.children.push_back(ReadElement(child.Get(), depth + 1));
        else if (type == NODE_TEXT || type == NODE_CDATA_SECTION)
            element.text += NodeText(child.Get());
        // The sibling is received into a pointer of its own because child must stay alive for the
        // call. If there is none, next stays null and the loop ends.
        ComPtr<IXMLDOMNode> next;
        child->get_nextSibling(next.Receive());
        child = next;
    }
    return element;
}

std::string ParseErrorText(IXMLDOMDocument* document, const std::string& path)
{
    ComPtr<IXMLDOMParseError> error;
    Bstr reason;
    long line = 0;
    if (SUCCEEDED(document->get_parseError(error.Receive())) && error) {
        error->get_reason(reason.Receive());
        error->get_line(&line);
    }
    std::string text = AnsiFromBstr(reason.Get());
    // The parser's reason may end in a line break, which would split the sentence it is put into.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return "The intermediate file '" + path + "' is not well-formed XML: " + text + " (line " + std::to_string(line)
        + ")";
}

} // namespace

std::variant<XmlElement, std::string> ReadIntermediateXml(const std::string& path)
{
    const std::optional<std::string> bytes = formport::ReadWholeFile(path);
    if (!bytes)
        return "Can't read the intermediate file '" + path + "'";
    CLSID domDocument;
    ComPtr<IXMLDOMDocument> document;
    if (FAILED(CLSIDFromProgID(L"Microsoft.XMLDOM", &domDocument))
        || FAILED(CoCreateInstance(domDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                                   document.ReceiveVoid())))
        return std::string("Can't create the XML parser (Microsoft.XMLDOM)");
    // Both options must be set before loading: the parse has to finish before loadXML returns, and
    // white space dropped while parsing could not be recovered.
    document->put_async(VARIANT_FALSE);
    document->put_preserveWhiteSpace(VARIANT_TRUE);
    VARIANT_BOOL loaded = VARIANT_FALSE;
    const Bstr text = Bstr::FromAnsi(*bytes);
    // Malformed XML can give S_FALSE, which FAILED does not catch, so the loaded flag decides too.
    if (FAILED(document->loadXML(text.Get(), &loaded)) || !loaded)
        return ParseErrorText(document.Get(), path);
    ComPtr<IXMLDOMElement> root;
    if (FAILED(document->get_documentElement(root.Receive())) || !root)
        return "The intermediate file '" + path + "' holds no element";
    try {
        return ReadElement(root.Get(), 0);
    } catch (const TooDeep&) {
        return "The intermediate file '" + path + "' nests its elements more than "
            + std::to_string(kDeepestElement) + " deep";
    }
}

} // namespace xml2velk
