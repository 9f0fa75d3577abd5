// Compiling statements inside a form class.
#include "FormClassCompile.h"

namespace cbuilder::codegen::testing {

namespace {

// The class a designed control becomes a member of in a form class.
std::string MemberClass(const std::string& className)
{
    // Only the prefix's length is used, so the caller must check that it is there. "Control!Label"
    // becomes "VelkLabel".
    const std::string prefix = "Control!";
    return "Velk" + className.substr(prefix.size());
}

} // namespace

// Builds the whole source as text with CR LF line ends. The members come in the map's name order,
// and the statements go in unchanged, so a faulty one surfaces when compiling.
std::string FormSource(const std::map<std::string, std::string>& controls, const std::vector<std::string>& statements)
{
    std::string source = "#include <velkast.h>\r\n#include <stdio.h>\r\n\r\nenum shapes_frmTest { shp_RECT1 = 0 };\r\n\r\n"
                         "class CfrmTest : public VelkWindow\r\n{\r\npublic:\r\n";
    for (const auto& [name, className] : controls)
        if (className.starts_with("Control!"))
            source += "\t" + MemberClass(className) + " " + name + ";\r\n";
    source += "\tvoid __cdecl OnConnect()\r\n\t{\r\n";
    for (const std::string& statement : statements)
        source += "\t\t" + statement + "\r\n";
    return source + "\t}\r\n};\r\n";
}

// The arguments go in unquoted because they may hold several options, while the two paths are
// quoted as single arguments.
velkast::testing::CapturedRun CompileWithClassLibrary(const std::wstring& arguments, const std::wstring& folder)
{
    using velkast::testing::QuoteArgument;
    const std::wstring compiler = QuoteArgument(std::wstring(PROPWIZ_TOOLS_DIR) + L"\\g++.exe");
    return velkast::testing::RunCapturingOutput(
        compiler + L" -I" + QuoteArgument(CLASSLIB_INCLUDE_DIR) + L" " + arguments, folder);
}

} // namespace cbuilder::codegen::testing
