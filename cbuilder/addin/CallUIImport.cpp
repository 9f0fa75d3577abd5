// Starting the resource import tool.
#include "CallUIImport.h"

#include "AddinLibrary.h"

#include "Bstr.h"
#include "ErrorHandler.h"
#include "RuntimeError.h"

#include <cstdio>

namespace cbuilder::addin {

namespace {

// Creates the import tool by its ProgID, gives it the project tree and the builder object, then
// shows it. A failed creation is thrown as an exception, so it meets those of the later calls in
// one handler, which shows a single message with the description and the hexadecimal error number.
std::string HexadecimalUpper(long number)
{
    char text[16];
    // The unsigned cast keeps the bit pattern of a negative HRESULT: 0x80040154 prints as
    // 80040154. A Windows long has 32 bits, so eight digits and the terminator fit.
    std::snprintf(text, sizeof text, "%lX", static_cast<unsigned long>(number));
    return text;
}

// The system's text for a failure, as the error's description.
std::string SystemText(HRESULT failure)
{
    char* text = nullptr;
    // With ALLOCATE_BUFFER the system stores the address of its own buffer in `text`, hence the
    // cast of a char** to char*.
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, static_cast<DWORD>(failure), 0, reinterpret_cast<char*>(&text), 0,
                                        nullptr);
    std::string found = length ? std::string(text, length) : "Can not create the object";
    // The string holds a copy by now. When no message was found `text` is still null, which
    // LocalFree accepts.
    LocalFree(text);
    // System messages end in a line break, which would part the description from the number
    // appended after it.
    while (!found.empty() && (found.back() == '\n' || found.back() == '\r' || found.back() == ' '))
        found.pop_back();
    return found;
}

} // namespace

void CallUIImport(IDispatch* builder)
{
    AddinLibrary& library = Library();
    try {
        win::DispatchDriver tool;
        const HRESULT created = win::DispatchDriver::Create(L"ResImport.UImport", tool);
        if (FAILED(created))
            throw velkast::errors::RuntimeError(created, SystemText(created));
        win::PutMemberReference(tool, L"Project", win::Variant(library.projectTree.Object()));
        win::PutMemberReference(tool, L"Builder", win::Variant(builder));
        win::CallMember(tool, L"Show");
    } catch (...) {
        const velkast::errors::ErrorDetails error = velkast::errors::DescribeException(std::current_exception());
        library.state.ShowMessage("Error while trying to start importing engine:\r\n" +
                                  velkast::com::AnsiFromWide(error.description) + " (0x" +
                                  HexadecimalUpper(error.number) + ")");
    }
}

} // namespace cbuilder::addin
