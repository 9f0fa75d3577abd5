// What the database classes make of field values, through the real
// automation and OLE functions: Null and empty fields as zero, FALSE and an
// empty text, a picture stored as bytes and shown again, and a bound combo
// box selecting the item whose data is the field's value.
#include <velkast.h>

#include "VelkDbBoundList.h"
#include "VelkDbPicture.h"
#include "VelkDbValue.h"

#include "ComApartment.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the value, picture and bound list helpers against real Windows objects: VARIANT
// conversions, an IPicture made from a bitmap in memory, and an actual combo box window. The
// function here makes the VT_NULL value that all three tests use for a field without a value. Each
// test builds its own objects and leaves no state for the others.
VelkVariant Null()
{
    VelkVariant value;
    value.vt = VT_NULL;
    return value;
}

TEST(DbValues, EmptyOrNullFieldsAreZeroFalseOrEmptyAndTextConverts)
{
    for (const VelkVariant& missing : {VelkVariant(), Null()}) {
        EXPECT_EQ(VelkDbToLong(missing), 0);
        EXPECT_FALSE(VelkDbToBool(missing));
        EXPECT_EQ(VelkDbToDouble(missing), 0.0);
        EXPECT_STREQ(VelkDbToString(missing), "");
    }
    EXPECT_EQ(VelkDbToLong(VelkVariant("42")), 42);
    EXPECT_EQ(VelkDbToLong(VelkVariant("not a number")), 0);
    EXPECT_TRUE(VelkDbToBool(VelkVariant(1L)));
    EXPECT_STREQ(VelkDbToString(VelkDbFromDouble(2.5)), "2.5");
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
    // and the letter e is one.
    EXPECT_STREQ(VelkDbToString(VelkDbFromString("Gr\xFC\xDF" "e \"x\"")), "Gr\xFC\xDF" "e \"x\"");
    EXPECT_EQ(VelkDbFromBool(TRUE).boolVal, VARIANT_TRUE);

    // The source is a temporary, gone after this statement, so the text read below shows that the
    // copy stands by itself. The test owns it and has to clear it.
    VARIANT copy = VelkDbOwnedCopy(VelkVariant("kept"));
    ASSERT_EQ(copy.vt, VT_BSTR);
    EXPECT_STREQ(VelkDbToString(copy), "kept");
    VariantClear(&copy);
}

TEST(DbPicture, PictureStoredAsBytesIsShownAgainAndNoPictureIsNull)
{
    velkast::testing::ComApartment apartment;
    // A 24-bit picture, as photographs come: Wine reads no 32-bit bitmap
    // back.
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = 24;
    format.bmiHeader.biHeight = 16;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    PICTDESC description = {};
    description.cbSizeofstruct = sizeof(description);
    description.picType = PICTYPE_BITMAP;
    description.bmp.hbitmap = bitmap;
    IPicture* picture = nullptr;
    // TRUE hands the bitmap over to the picture, so the test does not delete it.
    ASSERT_EQ(OleCreatePictureIndirect(&description, IID_IPicture, TRUE, reinterpret_cast<void**>(&picture)), S_OK);

    VelkImage stored;
    stored.SetImage(picture);
    // The image goes on using the picture, so it must hold a reference of its own by now.
    picture->Release();
    VelkVariant bytes = VelkDbPictureBytes(stored);
    ASSERT_EQ(bytes.vt, VT_ARRAY | VT_UI1);
    // 24 by 16 pixels of 3 bytes make 1152, and rows of 72 bytes need no padding. The stored bytes
    // must exceed that because headers come with the pixels.
    EXPECT_GT(bytes.parray->rgsabound[0].cElements, 24u * 16u * 3u);

    VelkImage shown;
    VelkDbLoadPicture(bytes, shown);
    ASSERT_NE(shown.m_pPicture, nullptr);
    OLE_XSIZE_HIMETRIC width = 0, storedWidth = 0;
    shown.m_pPicture->get_Width(&width);
    stored.m_pPicture->get_Width(&storedWidth);
    EXPECT_EQ(width, storedWidth);

    // The image still holds a picture here, so this shows that a Null field removes it.
    VelkDbLoadPicture(Null(), shown);
    EXPECT_EQ(shown.m_pPicture, nullptr);
    EXPECT_EQ(VelkDbPictureBytes(shown).vt, VT_NULL);
}

TEST(DbBoundList, SelectsTheItemWhoseDataIsTheValueAndNoneOtherwise)
{
    VelkComboBox combo;
    combo.m_hWnd = CreateWindowExA(0, "COMBOBOX", "", WS_POPUP | CBS_DROPDOWNLIST, 0, 0, 100, 100, nullptr,
                                   nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(combo.m_hWnd, nullptr);
    // Brno has the data 0, which tells a field holding 0 apart from a Null or empty one: the first
    // selects Brno, the others nothing.
    const std::pair<const char*, long> cities[] = {{"Prague", 7}, {"Brno", 0}, {"Ostrava", 12}};
    for (const auto& [name, id] : cities) {
        const LRESULT index = SendMessageA(combo.m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        SendMessageA(combo.m_hWnd, CB_SETITEMDATA, index, id);
    }
    struct Case {
        VelkVariant value;
        const char* selected;  // nothing for none
    };
    const Case cases[] = {{VelkVariant(12L), "Ostrava"}, {VelkVariant("7"), "Prague"}, {VelkVariant(0L), "Brno"},
                          {VelkVariant(99L), nullptr}, {Null(), nullptr}, {VelkVariant(), nullptr}};
    for (const Case& c : cases) {
        VelkDbSetBoundList(combo, c.value);
        const int index = combo.GetListIndex();
        if (!c.selected) {
            EXPECT_EQ(index, -1);
            continue;
        }
        char text[32] = {};
        SendMessageA(combo.m_hWnd, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
        EXPECT_STREQ(text, c.selected);
    }
    DestroyWindow(combo.m_hWnd);
    combo.m_hWnd = nullptr;
}

} // namespace
