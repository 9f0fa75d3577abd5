// libFuzzer target of the code generators: random schemas and names, read
// from the input, go through every generator over the shipped templates.
// Names that cannot make C++ must be refused; for the others every string
// literal of the output must close on its line with valid escapes, and the
// form file must hold no control character but its line ends.
#include "FormFileLayout.h"
#include "GeneratedFiles.h"
#include "EngineTemplates.h"
#include "StoreDatabase.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

using namespace tabulo;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    // A name of up to 15 characters, any byte but 0.
    std::wstring Name()
    {
        std::wstring name;
        for (int length = Byte() % 16; length > 0; --length)
            name += wchar_t(Byte() | 1);
        return name;
    }
    // A legal C++ name, so that most inputs reach the generators.
    std::wstring LegalName() { return L"n" + std::to_wstring(Byte()); }
    bool More() const { return at_ < size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

const wchar_t* const kTypes[] = {L"VelkTextBox", L"VelkLabel", L"VelkComboBox", L"VelkCheckBox", L"VelkImage",
                                 L"VelkPicture", L"VelkRadioButton", L"VelkString", L"VelkVariant", L"VARIANT",
                                 L"long", L"BOOL", L"double"};

struct Shipped {
    dao::StoreDatabase database;
    dao::EngineTemplates lookup{database};
    Shipped() : database(ReadTemplateStore(Text())) {}
    static std::string Text()
    {
        std::ifstream file("tabuloData.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
};

Shipped& Store()
{
    static Shipped shipped;
    return shipped;
}

void CheckLiterals(const std::wstring& text)
{
    bool inLiteral = false, inComment = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const wchar_t c = text[at];
        if (inComment) {
            if (c == L'\n')
                inComment = false;
            else if (c < 0x20 && c != L'\t' && c != L'\r')
                std::abort();
            continue;
        }
        if (!inLiteral) {
            if (c == L'"')
                inLiteral = true;
            else if (c == L'/' && at + 1 < text.size() && text[at + 1] == L'/')
                inComment = true;
            else if (c == L'\'' && at + 2 < text.size() && text[at + 2] == L'\'')
                at += 2;  // a character literal such as '\0' or 'x'
            continue;
        }
        if (c < 0x20 || c == 0x7f)
            std::abort();  // a raw control character or line end inside a literal
        if (c == L'"')
            inLiteral = false;
        else if (c == L'%')
            std::abort();  // a later placeholder replacement could reach it
        else if (c == L'\\') {
            const wchar_t next = at + 1 < text.size() ? text[at + 1] : 0;
            if (next >= L'0' && next <= L'7')
                at += 3;
            else if (std::wstring(L"\\\"?nrt").find(next) != std::wstring::npos && next)
                at += 1;
            else
                std::abort();
        }
    }
    if (inLiteral)
        std::abort();
}

void CheckFormFile(const std::wstring& text)
{
    for (size_t at = 0; at < text.size(); ++at) {
        const wchar_t c = text[at];
        if (c == L'\n' && (at == 0 || text[at - 1] != L'\r'))
            std::abort();
        if (c < 0x20 && c != L'\r' && c != L'\n')
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);
    GenerationInput input;
    const std::uint8_t kind = in.Byte();
    input.make = WhatToMake(kind % 4);
    input.layout = (kind & 4) ? FormLayout::DataGrid : FormLayout::SimpleForm;
    input.allFieldsChecked = (kind & 8) != 0;
    const bool ado = (kind & 16) != 0;
    const bool legalNames = (kind & 32) == 0;
    input.objName = legalNames ? in.LegalName() : in.Name();
    input.recordSource = in.Name();
    input.definitionFile = in.Name();
    for (int count = in.Byte() % 24; count > 0 && in.More(); --count) {
        std::wstring field = in.Name();
        MemberRow member{field, legalNames ? L"m_" + in.LegalName() : in.Name(), kTypes[in.Byte() % std::size(kTypes)], in.Byte() % 16};
        if (member.typeName == std::wstring(L"VelkComboBox") && (in.Byte() & 1))
            input.combos.push_back({member.memberName, in.Name(), in.Name(), in.Name(), in.Name()});
        input.members.push_back(member);
    }
    if (GenerationProblem(input))
        return 0;

    const Templates templates(Store().lookup, ado);
    const std::uint8_t fieldBits = in.Byte();
    const FieldLookup fields = [&](const std::wstring&) {
        return std::optional(RecordsetField{(fieldBits & 1) ? 10 : 12, (fieldBits & 2) ? 0x10L : 0L, (fieldBits & 4) != 0});
    };
    const FormLayoutMetrics metrics{RowsPerColumn(in.Byte() * 8.0), [](const std::wstring& t) { return 6.5 * t.size(); }};
    for (const GeneratedFile& file : FilesToWrite(input, {L"C:\\p\\f.cpp", L"f.h"}, templates, metrics, fields,
                                                  [](const std::wstring&) { std::abort(); })) {
        if (file.kind == kFormFile)
            CheckFormFile(file.text);
        else if (!file.binary)
            CheckLiterals(file.text);
    }
    return 0;
}
