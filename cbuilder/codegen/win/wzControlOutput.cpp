// The wizard engine's output at Finish: every variable and input value
// gathered into one document, and each FILE record run for every value of
// INDEX: a style sheet's text written to a file or handed to the host, or a
// file copied. Files are written beside their target first and put in its
// place only when complete, so a failure leaves the target as it was.
#include "wzControl.h"

#include "Application.h"
#include "Bstr.h"
#include "Procedure.h"
#include "RuntimeError.h"

#include "WizardBounds.h"
#include "WizardNames.h"
#include "WizardPlaceholders.h"
#include "XML2T.h"

namespace cbuilder::codegen {

namespace {

// The system's text of an error code.
std::wstring ErrorDescription(DWORD error)
{
    // FormatMessageW allocates this buffer itself, so it is copied into the string and then
    // released with LocalFree.
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // An error code the system has no text for leaves the pointer null, and the number is shown
    // instead.
    std::wstring description = text ? text : L"Error " + std::to_wstring(error);
    LocalFree(text);
    // System messages end in a line break, which would split the sentences they are put into.
    while (!description.empty() && (description.back() == L'\n' || description.back() == L'\r'))
        description.pop_back();
    return description;
}

// A file name beside the target for its new content.
std::wstring TemporaryBeside(const std::wstring& target)
{
    // The name is in the target's own folder, so putting it in place is a rename on one volume:
    // out.txt is first written as out.txt.~wz.
    return target + L".~wz";
}

// The new content put in the target's place.
bool ReplaceTarget(const std::wstring& temporary, const std::wstring& target)
{
    if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    // DeleteFileW can change the last error, so the reason the move failed is kept and set again
    // for the caller to read.
    const DWORD error = GetLastError();
    DeleteFileW(temporary.c_str());
    SetLastError(error);
    return false;
}

} // namespace

bool wzControl::Finish()
{
    if (!VerifyStep())
        return false;
    // Without its output document (no variables at all, an input named
    // with no element name) nothing can be produced: Finish fails.
    velkast::errors::Procedure procedure(L"wzControl", L"Finish");
    XmlDocument output;
    bool built = false;
    // Step can return true after an error the user chose to ignore, so built is what shows that
    // the document was really made.
    if (!procedure.Step(1, [&] {
            output = BuildOutputVariables();
            built = true;
        }) ||
        !built)
        return false;
    // The records run in document order. MakeOneFile reports its own failures and returns nothing,
    // so one failed file neither stops the next nor changes the result.
    for (const XmlNode& file : definition_.Select(L"/WIZARD_DATA/FILES/FILE"))
        MakeOneFile(file, output);
    return true;
}

// Works on a deep copy, so the input values and INDEX added for output do not end up in
// variables_. A style sheet then finds variables and inputs side by side under one root.
XmlDocument wzControl::BuildOutputVariables() const
{
    XmlDocument output;
    const XmlNode variablesRoot = variables_.Root();
    if (!variablesRoot)
        throw velkast::errors::RuntimeError(91, "The wizard has no variables");
    const XmlNode root = output.AsNode().AppendChild(variablesRoot.CloneDeep());
    const std::vector<XmlNode> inputs = definition_.Select(L"/WIZARD_DATA/USER_INPUT/INPUT");
    // The position counts all inputs of the description, not those of one step, and gives an input
    // without a NAME its default name.
    for (long position = 0; position < static_cast<long>(inputs.size()); ++position) {
        const XmlNode& input = inputs[position];
        const XmlNode value = input.SelectSingle(L"VALUE");
        if (!value)
            continue;
        const std::wstring name =
            input.HasChild(L"NAME") ? input.ChildText(L"NAME") : velkast::codegen::DefaultInputName(position);
        XmlNode element = root.AppendChild(output.CreateElement(name));
        // All child nodes are copied, not just text, so the SEL elements of a list come along.
        for (const XmlNode& child : value.ChildNodes())
            element.AppendChild(child.CloneDeep());
    }
    // INDEX is there from the start because MakeOneFile looks up its node once and rewrites the
    // text for each round.
    XmlNode index = root.AppendChild(output.CreateElement(L"INDEX"));
    index.SetText(L"1");
    return output;
}

// Runs one FILE record for each index from LBOUND to UBOUND. A failure while loading, transforming
// or writing ends this record only, and files from earlier rounds stay.
void wzControl::MakeOneFile(const XmlNode& file, const XmlDocument& output)
{
    const std::wstring kind = file.ChildText(L"TYPE");
    const std::wstring sourceName = file.ChildText(L"SOURCE");
    const std::wstring source = wizardFolder_ + sourceName;
    // Lookups read the output document, so placeholders can name inputs and the current INDEX as
    // well as variables.
    auto lookup = [this, &output](std::wstring_view path) { return VariableText(output, path); };
    const XmlNode indexVariable = output.SelectSingle(L"/VARIABLES/INDEX");
    XmlDocument styleSheet;
    // This must be set before Load, because white space dropped while parsing cannot come back,
    // and the style sheet's blanks and line breaks shape the generated text.
    styleSheet.SetPreserveWhiteSpace(true);
    velkast::errors::Procedure procedure(L"wzControl", L"MakeOneFile", source);
    try {
        // A record without bounds runs once, from 1 to 1. Bounds may hold placeholders, so a
        // variable can decide how many files are made.
        const long long first = velkast::codegen::ReadWizardBound(
            velkast::codegen::ExpandPlaceholders(file.HasChild(L"LBOUND") ? file.ChildText(L"LBOUND") : L"1", lookup));
        const long long last = velkast::codegen::ReadWizardBound(
            velkast::codegen::ExpandPlaceholders(file.HasChild(L"UBOUND") ? file.ChildText(L"UBOUND") : L"1", lookup));
        // Both ends are included: bounds 1 and 3 give three rounds, while an UBOUND of 0 with the
        // default LBOUND gives none.
        for (long long index = first; index <= last; ++index) {
            // INDEX is set before TARGET is expanded, so a target that names INDEX gets a
            // different file in each round.
            indexVariable.SetText(std::to_wstring(index));
            const std::wstring target = velkast::codegen::ExpandPlaceholders(file.ChildText(L"TARGET"), lookup);
            if (kind == L"COPY") {
                // A copy the user chose to ignore was not made: it is not
                // reported as saved.
                bool copied = false;
                if (!procedure.Step(1, [&] {
                        CopyOutputFile(source, target);
                        copied = true;
                    }))
                    return;
                if (copied && FileSaved)
                    FileSaved(target);
                continue;
            }
            // Any other TYPE produces nothing and shows no message.
            if (kind != L"XSL" && kind != L"XSL_EVENTONLY")
                continue;
            if (std::optional<XmlParseError> error = styleSheet.Load(source)) {
                velkast::forms::MsgBox(L"Error while loading " + source + L"\r\n" + error->reason + L"\r\n" +
                                           L"on line " + std::to_wstring(error->line),
                                       velkast::forms::vbCritical, L"Wizard");
                return;
            }
            std::wstring text;
            if (!output.TransformNode(styleSheet, text)) {
                const XmlParseError error = styleSheet.LastError();
                // The word is spelt so in the message users know.
                velkast::forms::MsgBox(L"Error while transofrming " + source + L"\r\n" + error.reason + L"\r\n" +
                                           L"on line " + std::to_wstring(error.line),
                                       velkast::forms::vbCritical, L"Wizard");
                return;
            }
            // The host's callback and the file receive the same text, both after XML2T.
            text = velkast::codegen::XML2T(text);
            if (kind == L"XSL_EVENTONLY") {
                // A callback the host has not set is empty, and calling an empty std::function
                // would throw.
                if (DataGenerated)
                    DataGenerated(text, sourceName);
                continue;
            }
            // WriteTextFile has already shown its message, so this only ends the record.
            if (!WriteTextFile(target, text))
                return;
            if (FileSaved)
                FileSaved(target);
        }
    } catch (const velkast::codegen::PlaceholderLoop& loop) {
        // Expanding a bound or the target can end in a loop of placeholders. The record stops here
        // with the loop's message.
        velkast::forms::MsgBox(loop.Message(), velkast::forms::vbCritical, L"Wizard");
    }
}

// The text goes to a temporary file first and replaces the target only when every byte is written.
// The result is false after a failure, and the user has then seen the message.
bool wzControl::WriteTextFile(const std::wstring& target, const std::wstring& text)
{
    // The length is taken from the converted bytes, not from the wide text, as the two can differ.
    const std::string bytes = velkast::com::AnsiFromWide(text);
    const std::wstring temporary = TemporaryBeside(target);
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    bool written = file != INVALID_HANDLE_VALUE;
    // The error is read straight after the call that failed, because closing or deleting the file
    // later could change it.
    DWORD error = written ? ERROR_SUCCESS : GetLastError();
    if (written) {
        DWORD count = 0;
        // A write that succeeds but stores fewer bytes than asked counts as a failure too.
        written = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr) &&
                  count == bytes.size();
        if (!written)
            error = GetLastError();
        // The file was opened without sharing, so it must be closed before ReplaceTarget can move
        // it.
        CloseHandle(file);
        if (written && !ReplaceTarget(temporary, target)) {
            written = false;
            error = GetLastError();
        }
        // This is for a failed write; after a failed move ReplaceTarget has already deleted the
        // file.
        if (!written)
            DeleteFileW(temporary.c_str());
    }
    if (!written)
        velkast::forms::MsgBox(L"Can't write file " + target + L"\r\n" + ErrorDescription(error));
    return written;
}

// Throws instead of showing a message, because MakeOneFile runs it inside a procedure step, which
// deals with the error.
void wzControl::CopyOutputFile(const std::wstring& source, const std::wstring& target)
{
    const std::wstring temporary = TemporaryBeside(target);
    // The move is tried only after a successful copy. Either failure leaves its reason as the last
    // error, which is read before the clean-up can change it.
    if (!CopyFileW(source.c_str(), temporary.c_str(), FALSE) || !ReplaceTarget(temporary, target)) {
        const DWORD error = GetLastError();
        DeleteFileW(temporary.c_str());
        // The Windows error is carried as an HRESULT: access denied, error 5, becomes 0x80070005.
        throw velkast::errors::RuntimeError(static_cast<long>(HRESULT_FROM_WIN32(error)),
                                            velkast::com::AnsiFromWide(L"Can't copy " + source + L" to " + target +
                                                                       L": " + ErrorDescription(error)));
    }
}

} // namespace cbuilder::codegen
