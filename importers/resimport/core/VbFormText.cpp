#include "VbFormText.h"

#include "DialogXmlText.h"
#include "StdioFile.h"

#include <cstdio>
#include <cstring>

namespace velkast::resimport {

namespace {

// Each read takes at most this many characters of a line: a longer line
// arrives in pieces, each a comment line of its own.
constexpr int LineBufferSize = 1024;

const char CommentHeader[] = "/***********************************************\r\n"
                             "  This is commented VB code found in the form\r\n"
                             "***********************************************/\r\n\r\n";

// Drops the line end and any control character before it, but not tabs.
void TrimLineEnd(char* line)
{
    std::size_t length = std::strlen(line);
    while (length > 0 && static_cast<unsigned char>(line[length - 1]) < 32 && line[length - 1] != '\t')
        line[--length] = '\0';
}

} // namespace

std::string VbFormDialogXml(const DialogDesign& design, DialogPlatform& platform)
{
    const DialogXmlText text(platform);
    return "<DIALOG NAME=\"" + text.EscapedAttribute(design.name) + "\">" + "<NAME>" + text.EscapedText(design.name) +
           "</NAME>" + "<GENERATOR>Velkast VB Form Converter 1.0</GENERATOR>" + "<BASECLASS>" +
           text.EscapedText(design.baseClass) + "</BASECLASS>" + "<FILENAME>" + text.EscapedText(design.formFile) +
           "</FILENAME>" + "<IMPLEMENTATION>" + text.EscapedText(design.implementationFile) + "</IMPLEMENTATION>" +
           "<DEFINITION>" + text.EscapedText(design.definitionFile) + "</DEFINITION>" + "</DIALOG>";
}

void AppendVbCode(const std::string& vbFile, const std::string& implementationFile, int programLine)
{
    StdioFile implementation(std::fopen(implementationFile.c_str(), "ab"));
    if (!implementation)
        return;
    // Text mode: the form's line ends arrive as line feeds.
    StdioFile form(std::fopen(vbFile.c_str(), "r"));
    if (!form)
        return;
    char line[LineBufferSize];
    int linesRead = 0;
    do {
        if (!std::fgets(line, sizeof(line), form.get()))
            break;
        ++linesRead;
    } while (linesRead < programLine);
    std::fputs(CommentHeader, implementation.get());
    while (std::fgets(line, sizeof(line), form.get())) {
        TrimLineEnd(line);
        std::fprintf(implementation.get(), "//%s\r\n", line);
    }
}

} // namespace velkast::resimport
