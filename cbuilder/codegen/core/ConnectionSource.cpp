// The statements of property connections.
#include "ConnectionSource.h"

#include "ClassLibraryProperties.h"

#include "UtilsText.h"

#include <algorithm>
#include <cctype>

namespace velkast::codegen {

namespace {

// Turns connections into C++ statements, one line each. MakeOneSourceLine gets the expressions of
// both sides from MakeSrcDestProps and hands the source's value, or the connection's function with
// its placeholders filled in, to the destination. A getter that fills a string needs a declaration
// first; such a line is put in braces, so that the next line can declare the same temporary names
// again.
std::string UpperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool IsPlainCopy(const std::string& function)
{
    return function.empty() || function == "=";
}

} // namespace

SideExpressions MakeSrcDestProps(const std::string& name, const std::string& property, const std::string& className,
                                 const std::string& tempName)
{
    const LibraryProperty* known = FindLibraryProperty(className, property);
    // A property the library does not know keeps its own name as the member.
    const std::string member = known ? known->member : property;
    SideExpressions side;
    if (IsShapeClass(className)) {
        // The FillColor of a shape named Box1 becomes m_shapes.GetShape(shp_BOX1)->clrFill.
        side.read = "m_shapes.GetShape(shp_" + UpperCase(name) + ")->" + member;
        side.write = side.read;
        side.isField = true;
        return side;
    }
    if (known && known->read == ReadForm::filledReference) {
        side.readSetup = "VelkString " + tempName + "; " + name + ".Get" + member + "(" + tempName + "); ";
        side.read = tempName;
    } else {
        side.read = name + ".Get" + member + "()";
    }
    side.write = name + ".Set" + member;
    return side;
}

std::string MakeOneSourceLine(const oneConnection_& connection)
{
    const SideExpressions source = MakeSrcDestProps(connection.SourceName, connection.SourceProperty,
                                                    connection.SourceClass, "sourceText");
    const SideExpressions dest = MakeSrcDestProps(connection.DestName, connection.DestProperty,
                                                  connection.DestClass, "destText");
    std::string setup;
    std::string value = source.read;
    if (IsPlainCopy(connection.Function)) {
        setup = source.readSetup;
    } else {
        value = connection.Function;
        // Tested before the replacement below, which takes the placeholder out. A function that
        // does not use the source's value gets no needless temporary.
        if (value.find("<srcProp>") != std::string::npos)
            setup = source.readSetup;
        cbuilder::Replace(value, "<src>", connection.SourceName);
        cbuilder::Replace(value, "<srcProp>", source.read);
        cbuilder::Replace(value, "<dest>", connection.DestName);
        if (value.find("<destProp>") != std::string::npos)
            setup += dest.readSetup;
        cbuilder::Replace(value, "<destProp>", dest.read);
    }
    const std::string statement = dest.isField ? dest.write + " = " + value + ";" : dest.write + "(" + value + ");";
    // A label's Caption to a text box gives "txt.SetText(lbl.GetCaption());". The other way round
    // gives "{ VelkString sourceText; txt.GetText(sourceText); lbl.SetCaption(sourceText); }".
    return setup.empty() ? statement : "{ " + setup + statement + " }";
}

std::string MakeSourceCode(const std::vector<oneConnection_>& connections)
{
    std::string text;
    for (const oneConnection_& connection : connections)
        text += MakeOneSourceLine(connection) + "\r\n";
    return text;
}

} // namespace velkast::codegen
