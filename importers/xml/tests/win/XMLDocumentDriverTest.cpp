// The XML document driver on Wine's msxml3: the component its ProgID names,
// loading from paths that a URL could misread, and the transform's repair.
#include "XMLDocumentDriver.h"

#include "ComApartment.h"
#include "DialogResponder.h"
#include "DispatchDriver.h"
#include "Programs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const CLSID CLSID_DOMDocument2 = {0x2933BF90, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

std::string DataFile(const char* name)
{
    return std::string(XML_TEST_DATA) + "/" + name;
}

class XMLDocumentDriverTest : public ::testing::Test {
protected:
    velkast::testing::ComApartment apartment;
};

// The driver's ProgID, the import document's and the wizard engine's class
// id all name msxml3's DOMDocument.
TEST_F(XMLDocumentDriverTest, ItsProgIdNamesMsxml3sDocument)
{
    for (const wchar_t* progId : {L"Microsoft.XMLDOM.1.0", L"MSXML.DOMDocument"}) {
        CLSID clsid = {};
        ASSERT_EQ(CLSIDFromProgID(progId, &clsid), S_OK) << progId;
        EXPECT_TRUE(IsEqualCLSID(clsid, CLSID_DOMDocument2)) << progId;
    }
    // Wine registers the class in its msxml.dll, which hands it to msxml3.
    XMLDocumentDriver driver;
    EXPECT_TRUE(driver.IsCreated());
    EXPECT_NE(GetModuleHandleA("msxml3.dll"), nullptr);
}

// "file://" and the path as it stands: blanks, "#" and "%41" stay what they
// are; the file's bytes are read from the same path. The load is
// synchronous.
TEST_F(XMLDocumentDriverTest, LoadsAPathHoldingBlanksAHashAndAPercentCode)
{
    const std::wstring folder = velkast::testing::MakeTemporaryFolder(L"xml driver #1 %41");
    const std::wstring copy = folder + L"\\my words #2 %41.xml";
    ASSERT_TRUE(CopyFileA(DataFile("words.xml").c_str(), std::string(copy.begin(), copy.end()).c_str(), FALSE));
    for (const XMLDriverSetting* setting : {&ImportToolXMLSetting, &TypeLibImporterXMLSetting}) {
        XMLDocumentDriver document(*setting);
        ASSERT_TRUE(document.IsCreated());
        EXPECT_TRUE(document.Load(std::string(copy.begin(), copy.end()).c_str())) << setting->bLoadFileBytes;
        velkast::com::DispatchDriver byName(document.GetIDispatch());
        velkast::com::Variant async;
        ASSERT_EQ(byName.Get(L"async", async), S_OK);
        EXPECT_EQ(async.Get().vt, VT_BOOL);
        EXPECT_EQ(async.Get().boolVal, VARIANT_FALSE);
    }
    DeleteFileW(copy.c_str());
    RemoveDirectoryW(folder.c_str());
}

// The file's bytes are read as the file is: in the encoding it declares.
TEST_F(XMLDocumentDriverTest, BothLoadsReadTheEncodingTheFileDeclares)
{
    for (const XMLDriverSetting* setting : {&ImportToolXMLSetting, &TypeLibImporterXMLSetting}) {
        XMLDocumentDriver document(*setting);
        ASSERT_TRUE(document.Load(DataFile("declared-latin1.xml").c_str())) << setting->bLoadFileBytes;
        velkast::com::DispatchDriver byName(document.GetIDispatch());
        velkast::com::Variant text;
        ASSERT_EQ(byName.Get(L"text", text), S_OK);
        ASSERT_EQ(text.Get().vt, VT_BSTR);
        EXPECT_STREQ(text.Get().bstrVal, L"caf\u00e9") << setting->bLoadFileBytes;
    }
}

TEST_F(XMLDocumentDriverTest, AMissingFileAnswersFalseWithoutAMessage)
{
    velkast::testing::DialogResponder responder(L"");
    XMLDocumentDriver document(TypeLibImporterXMLSetting);
    EXPECT_FALSE(document.Load(DataFile("missing.xml").c_str()));
    EXPECT_TRUE(responder.Boxes().empty());
}

// Entities come back as characters for both; doubled carriage returns
// become one for the import tool only.
TEST_F(XMLDocumentDriverTest, TheTransformsTextComesBackRepaired)
{
    const struct {
        const XMLDriverSetting& setting;
        const char* sheet;
        const char* expected;
    } cases[] = {
        {ImportToolXMLSetting, "angles.xsl", "<list><vector>;"},
        {TypeLibImporterXMLSetting, "angles.xsl", "<list><vector>;"},
        {ImportToolXMLSetting, "lines.xsl", "vector;\r\n.map;\r\n."},
        {TypeLibImporterXMLSetting, "lines.xsl", "vector;\r\r\n.map;\r\r\n."},
    };
    for (const auto& test : cases) {
        XMLDocumentDriver document(test.setting);
        XMLDocumentDriver sheet(test.setting);
        ASSERT_TRUE(document.Load(DataFile("words.xml").c_str()));
        ASSERT_TRUE(sheet.Load(DataFile(test.sheet).c_str()));
        VelkString result;
        ASSERT_TRUE(document.Transform(result, sheet));
        const std::string text(result);
        EXPECT_NE(text.find(test.expected), std::string::npos) << test.sheet << ": " << text;
    }
}

// The importer shows the error in a box titled "Transform"; the import tool
// leaves the message to its caller. msxml3 fails a transform whose style
// sheet is no document; a sheet that libxslt cannot compile, or that stops
// itself, only transforms to nothing.
TEST_F(XMLDocumentDriverTest, AFailedTransformAnswersFalseAndAnEmptyText)
{
    for (const XMLDriverSetting* setting : {&TypeLibImporterXMLSetting, &ImportToolXMLSetting}) {
        velkast::testing::DialogResponder responder(L"", IDOK);
        XMLDocumentDriver document(*setting);
        ASSERT_TRUE(document.Load(DataFile("words.xml").c_str()));
        XMLDocumentDriver noSheet(*setting);
        noSheet.ReleaseDispatch();
        VelkString result("left over");
        EXPECT_FALSE(document.Transform(result, noSheet));
        EXPECT_EQ(result.length(), 0);
        const auto boxes = responder.Boxes();
        if (setting->bShowTransformError) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, L"Transform");
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
    XMLDocumentDriver document;
    XMLDocumentDriver broken;
    ASSERT_TRUE(document.Load(DataFile("words.xml").c_str()));
    ASSERT_TRUE(broken.Load(DataFile("uncompilable.xsl").c_str()));
    VelkString result("left over");
    EXPECT_TRUE(document.Transform(result, broken));
    EXPECT_EQ(result.length(), 0);
}

} // namespace
