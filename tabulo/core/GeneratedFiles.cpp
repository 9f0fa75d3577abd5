/*
 * Assembles the output as GeneratedFile values in memory; nothing is written to disk here.
 * FilesToWrite takes the paths from the finish names and asks the generators for each text. A
 * class yields two files, a form four, with TextFile and SideFile filling the two sorts of entry.
 */
#include "GeneratedFiles.h"

namespace tabulo {

std::wstring FolderOf(const std::wstring& path)
{
    const size_t slash = path.rfind(L'\\');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

std::wstring FilePartOf(const std::wstring& path)
{
    return path.substr(FolderOf(path).size());
}

std::wstring BaseNameOf(const std::wstring& path)
{
    const std::wstring file = FilePartOf(path);
    // "Orders.v2.cpp" gives "Orders"; without a dot, find returns npos and the whole name stays.
    return file.substr(0, file.find(L'.'));
}

namespace {

GeneratedFile TextFile(const std::wstring& path, ProjectFileKind kind, std::wstring text)
{
    GeneratedFile file;
    file.path = path;
    file.kind = kind;
    file.text = std::move(text);
    return file;
}

GeneratedFile SideFile(const std::wstring& path, const Templates& templates, const std::wstring& row)
{
    // The kind stays kNotAdded, and the content goes into data while text stays empty.
    GeneratedFile file;
    file.path = path;
    file.binary = true;
    // No row: a side file without pictures.
    file.data = templates.SideFileData(row).value_or(std::vector<unsigned char>(4, 0));
    return file;
}

} // namespace

std::vector<GeneratedFile> FilesToWrite(const GenerationInput& input, const FinishNames& names,
                                        const Templates& templates, const FormLayoutMetrics& metrics,
                                        const FieldLookup& fields, const ErrorBox& box)
{
    if (input.make == WhatToMake::Class)
        return {TextFile(names.definitionFile, kHeaderFile, ClassHeaderText(input, templates, box)),
                TextFile(names.implementationFile, kImplementationFile,
                         ClassImplementationText(input, templates, fields, box))};
    // The folder is split off before the dot is sought, so a dot in a folder name does not cut the
    // path: "C:\my.app\Orders.cpp" gives "C:\my.app\Orders".
    const std::wstring stem = FolderOf(names.implementationFile) + BaseNameOf(names.implementationFile);
    const std::wstring sideRow = input.DataGrid() ? L"Grid Form DTX Data" : L"Form DTX data";
    return {TextFile(stem + L".form", kFormFile, FormFileText(input, templates, metrics)),
            SideFile(stem + L".dtx", templates, sideRow),
            TextFile(names.definitionFile, kHeaderFile, WindowHeaderText(input, templates)),
            TextFile(names.implementationFile, kImplementationFile, WindowImplementationText(input, templates))};
}

} // namespace tabulo
