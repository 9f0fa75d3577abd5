// The import tests' program stands for the tool: OLE for the whole run (the
// forms make their fonts through it) and the class library's window class,
// which the tool's application object registers.
#include <velkast.h>

#include <gtest/gtest.h>

namespace {

class ImportTestEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        OleInitialize(0);
        VelkApplication* pApp = new VelkApplication;
        pApp->m_hInstance = GetModuleHandleA(0);
        pApp->RegisterWindowClass();
    }
    void TearDown() override { OleUninitialize(); }
};

testing::Environment* const environment = testing::AddGlobalTestEnvironment(new ImportTestEnvironment);

} // namespace
