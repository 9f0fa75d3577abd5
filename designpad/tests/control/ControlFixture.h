// The frame of the control's tests: designpad.ocx registered with regsvr32,
// one surface created by its ProgID and activated in place in a real host
// window, driven late-bound by name, with every event it fires recorded.
#pragma once

#include "ComApartment.h"
#include "ControlSite.h"
#include "DispatchDriver.h"
#include "TestPictures.h"
#include "VariantText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace designpad::test {

// One event as the site received it: its DISPID, its name, its arguments as
// texts in declared order, and its object arguments.
struct RecordedEvent {
    DISPID id;
    std::wstring name;
    std::vector<std::wstring> arguments;
    std::vector<velkast::com::ComPtr<IDispatch>> objects;
};

class RecordingSite : public velkast::activex::ControlSite {
public:
    void ControlEvent(DISPID id, const DISPPARAMS& arguments) override;

    // The names of the recorded events, without the stock mouse events.
    std::vector<std::wstring> Names() const;
    std::vector<RecordedEvent> events;
};

inline constexpr const wchar_t* kProgId = L"DESIGNPAD.DesignPadCtrl.1";
inline const std::wstring designPadPath = DESIGNPAD_OCX;

class SurfaceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();

    SurfaceTest();
    ~SurfaceTest() override;

    // A new surface activated in place in the host window.
    velkast::com::ComPtr<RecordingSite> NewSurface();
    // The form's collection of the first surface.
    velkast::com::DispatchDriver Controls();
    // CreateControl through the collection; the new site's property set.
    velkast::com::DispatchDriver Create(const wchar_t* className, long left = 10, long top = 10, long right = 50,
                                        long bottom = 30, const wchar_t* name = L"");

    // A member's answer as text or as a number.
    static std::wstring Text(velkast::com::DispatchDriver& object, const wchar_t* member,
                             std::initializer_list<velkast::com::Variant> arguments = {});
    static long Number(velkast::com::DispatchDriver& object, const wchar_t* member,
                       std::initializer_list<velkast::com::Variant> arguments = {});
    static std::wstring Property(velkast::com::DispatchDriver& object, const wchar_t* name);

    // Queues a mouse message for the surface window.
    void PostMouse(UINT message, int x, int y, WPARAM flags = 0);
    static void PumpMessages();

    velkast::testing::ComApartment apartment_;
    HWND host_ = nullptr;
    velkast::com::ComPtr<RecordingSite> site_;
    velkast::com::DispatchDriver surface_;
};

// A surface test with a folder of its own for form files, emptied first so
// that the files of an earlier run cannot hide a file that is not written.
class FormFileTest : public SurfaceTest {
protected:
    explicit FormFileTest(const wchar_t* folderName);

    std::wstring File(const wchar_t* name) const { return folder_ + L"\\" + name; }
    static std::wstring Data(const wchar_t* name) { return std::wstring(DESIGNPAD_TEST_DATA) + L"\\" + name; }
    // Load or Save of a surface, answered as a flag.
    static bool Run(velkast::com::DispatchDriver& surface, const wchar_t* member, const std::wstring& path);

    std::wstring folder_;
};

// The collection of a surface, and the property set its Item answers for
// an index or a name (none when it answers nothing).
velkast::com::DispatchDriver ControlsOf(velkast::com::DispatchDriver& surface);
velkast::com::DispatchDriver ItemOf(velkast::com::DispatchDriver& controls, const velkast::com::Variant& index);

using velkast::testing::MakeBitmapPicture;
using velkast::testing::TextOf;

// Sets an object property by reference, as a host assigns a picture.
HRESULT PutReference(IDispatch* object, const wchar_t* name, IPictureDisp* picture);

} // namespace designpad::test
