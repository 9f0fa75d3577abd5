#include "TemporaryXmlFile.h"

TemporaryXmlFile::~TemporaryXmlFile()
{
    if (m_file)
        fclose(m_file);
    if (m_created)
        DeleteFileA(m_path);
}

BOOL TemporaryXmlFile::Open()
{
    char folder[MAX_PATH];
    const DWORD length = GetTempPathA(MAX_PATH, folder);
    if (length == 0 || length >= MAX_PATH)
        return FALSE;
    m_created = GetTempFileNameA(folder, "RC_", 0, m_path) != 0;
    if (m_created)
        m_file = fopen(m_path, "wb");
    return m_file != nullptr;
}

// The text already has its CR LF line ends: it is written as it is.
BOOL TemporaryXmlFile::WriteAndClose(const std::string& text)
{
    const bool whole = fwrite(text.data(), 1, text.size(), m_file) == text.size();
    const bool closed = fclose(m_file) == 0;
    m_file = nullptr;
    return whole && closed;
}
