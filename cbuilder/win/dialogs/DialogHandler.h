// The builder's dialogs run each event handler through RunHandler, which
// hands an unexpected failure to the library's error convention instead of
// letting it cross the window procedure.
#pragma once

#include "LibraryState.h"

#include "Bstr.h"

#include <exception>
#include <string>

namespace cbuilder::win {

template <typename Body>
void RunHandler(const LibraryState& library, const char* module, const char* procedure, Body body)
{
    try {
        body();
    } catch (...) {
        library.messages->ReportUnexpectedError(module, procedure, std::current_exception());
    }
}

// Between the dialogs' wide texts and the builder's ANSI ones.
inline std::wstring Wide(const std::string& text)
{
    return velkast::com::WideFromAnsi(text);
}

inline std::string Ansi(const std::wstring& text)
{
    return velkast::com::AnsiFromWide(text);
}

// A question with Yes and No, titled with the library's title; true for Yes.
bool AskYesNo(const std::string& question);
// The same with No the default button.
bool AskYesNoDefaultNo(const std::string& question);

} // namespace cbuilder::win
