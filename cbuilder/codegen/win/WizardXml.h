// WizardXml: the wizard engine's XML documents, held in MSXML's DOMDocument
// (class id {2933BF90-7B36-11D2-B20E-00C04F983E60}) and queried with its
// XSL patterns. Only paths built from the description's own element names
// go into a query; texts that come from data (a picked item, an input's
// name) are compared here in code, so no quote inside them can change what
// a query selects.
#pragma once

#include "ComPtr.h"

#include <msxml2.h>

#include <optional>
#include <string>
#include <vector>

namespace cbuilder::codegen {

// A node of a wizard document; empty when a query found nothing.
class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(velkast::com::ComPtr<IXMLDOMNode> node) : node_(std::move(node)) {}

    explicit operator bool() const { return node_.Get() != nullptr; }
    IXMLDOMNode* Get() const { return node_.Get(); }

    std::wstring Text() const;
    void SetText(const std::wstring& text) const;
    // An attribute of an element; empty when it has none.
    std::wstring Attribute(const std::wstring& name) const;
    void SetAttribute(const std::wstring& name, const std::wstring& value) const;
    // The text of the first child element of this name (empty when none).
    std::wstring ChildText(const std::wstring& name) const;
    bool HasChild(const std::wstring& name) const;
    XmlNode SelectSingle(const std::wstring& pattern) const;
    std::vector<XmlNode> Select(const std::wstring& pattern) const;
    std::vector<XmlNode> ChildNodes() const;
    // Element children only, in document order.
    std::vector<XmlNode> ChildElements() const;
    bool IsElement() const;
    XmlNode AppendChild(const XmlNode& child) const;
    void RemoveChild(const XmlNode& child) const;
    XmlNode CloneDeep() const;

private:
    velkast::com::ComPtr<IXMLDOMNode> node_;
};

// Why a file did not load: the parser's code, reason and line.
struct XmlParseError {
    long code = 0;
    std::wstring reason;
    long line = 0;
};

class XmlDocument {
public:
    // A new empty document (MSXML's DOMDocument, synchronous loading).
    XmlDocument();

    // Loads the file at path from its "file://" URL; the parse error when it
    // does not load.
    std::optional<XmlParseError> Load(const std::wstring& path);
    // Writes the document to the file; false when it cannot be written.
    bool Save(const std::wstring& path) const;
    // The parse error of the last load (after a failed transform too).
    XmlParseError LastError() const;

    XmlNode AsNode() const;
    // The root element; empty when the document has none.
    XmlNode Root() const;
    XmlNode SelectSingle(const std::wstring& pattern) const { return AsNode().SelectSingle(pattern); }
    std::vector<XmlNode> Select(const std::wstring& pattern) const { return AsNode().Select(pattern); }
    XmlNode CreateElement(const std::wstring& name) const;
    // The root element, created as `rootName` when the document is empty.
    XmlNode RootOrCreate(const std::wstring& rootName) const;
    // Removes the root element; nothing when there is none.
    void RemoveRoot() const;
    // Whether text is loaded as written, blanks and line ends at its edges
    // included (style sheets need it; descriptions are read without).
    void SetPreserveWhiteSpace(bool preserve) const;
    // The document transformed by a loaded style sheet; false when the
    // transform fails (the sheet's parse error then tells why).
    bool TransformNode(const XmlDocument& styleSheet, std::wstring& output) const;

    IXMLDOMDocument* Get() const { return document_.Get(); }

private:
    velkast::com::ComPtr<IXMLDOMDocument> document_;
};

// The first of the nodes whose child element `child` has exactly this text.
XmlNode FirstWithChildText(const std::vector<XmlNode>& nodes, const std::wstring& child, const std::wstring& text);

} // namespace cbuilder::codegen
