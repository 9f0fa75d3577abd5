// Exported objects under Wine: the sink table and its cookies, the
// connection point and container, the enumerators, FireEvent, the dual
// interface reached by name, and the server's lock count.
#include <velkast.h>

#include "CaughtException.h"
#include "ComPtr.h"
#include "DispatchDriver.h"
#include "EventConnection.h"
#include "RecordingDispatch.h"
#include "SampleItems.h"
#include "VariantText.h"

#include <gtest/gtest.h>

#include <vector>

namespace classlib_test {
namespace {

using velkast::com::ComPtr;

class ServerItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = new TestApplication;
        app->m_hInstance = GetModuleHandleW(nullptr);
        // A failure must stop the setup here, because the next line takes the manager from the
        // application.
        ASSERT_TRUE(app->StartCOMManager(TRUE));
        manager = app->m_pCOMManager;
        ASSERT_NE(manager->m_pTypeLib, nullptr);
    }
    void TearDown() override
    {
        // The manager was taken from the application, so it is used before ExitInstance shuts that
        // down.
        manager->UnregisterServer();
        app->ExitInstance();
        EXPECT_EQ(CSample::s_nAlive, 0);
    }

    // A new object with its one reference.
    ComPtr<IUnknown> NewSample() { return ComPtr<IUnknown>::Attach(static_cast<IProvideClassInfo2*>(new CSample)); }

    ComPtr<IConnectionPoint> ConnectionPointOf(const ComPtr<IUnknown>& object)
    {
        ComPtr<IConnectionPoint> point = EventConnectionPoint(object.Get(), SampleOf(object)->GetSinkCLSID());
        EXPECT_NE(point.Get(), nullptr);
        return point;
    }

    static CSample* SampleOf(const ComPtr<IUnknown>& object)
    {
        // Undoes the cast made in NewSample. It is valid only for a pointer handed out through the
        // IProvideClassInfo2 base; an IUnknown reached through another base could have a different
        // address and give a wrong object.
        return static_cast<CSample*>(static_cast<IProvideClassInfo2*>(object.Get()));
    }

    TestApplication* app = nullptr;
    VelkCOMManager* manager = nullptr;
};

TEST_F(ServerItemTest, CookiesAreSlotsReusedLowestFirst)
{
    ComPtr<IUnknown> sample = NewSample();
    ComPtr<IConnectionPoint> point = ConnectionPointOf(sample);
    RecordingDispatch first, second, third;
    // Starts at a value that no check expects, so reading 0 afterwards proves that Advise wrote
    // the cookie.
    DWORD cookie = 99;
    EXPECT_EQ(point->Advise(first.Unknown(), &cookie), S_OK);
    EXPECT_EQ(cookie, 0u);
    EXPECT_EQ(point->Advise(second.Unknown(), &cookie), S_OK);
    EXPECT_EQ(cookie, 1u);
    // Frees slot 0 while slot 1 stays in use. The third sink must then get cookie 0 and not 2.
    EXPECT_EQ(point->Unadvise(0), S_OK);
    EXPECT_EQ(point->Advise(third.Unknown(), &cookie), S_OK);
    EXPECT_EQ(cookie, 0u);

    // One string reaches both sinks intact.
    SampleOf(sample)->Ping(const_cast<char*>("hello"));
    // The first sink was disconnected before the event, so it must have seen nothing.
    EXPECT_TRUE(first.Calls().empty());
    ASSERT_EQ(second.Calls().size(), 1u);
    ASSERT_EQ(third.Calls().size(), 1u);
    EXPECT_EQ(second.Calls()[0].dispID, CSample::DISPID_Ping);
    EXPECT_EQ(second.Calls()[0].texts, std::vector<std::wstring>{L"hello"});
    EXPECT_EQ(third.Calls()[0].texts, std::vector<std::wstring>{L"hello"});
}

TEST_F(ServerItemTest, ANinthAdviseGrowsTheTable)
{
    ComPtr<IUnknown> sample = NewSample();
    ComPtr<IConnectionPoint> point = ConnectionPointOf(sample);
    RecordingDispatch sinks[9];
    // Cookies 0 to 7 fit the first capacity of 8. The ninth sink, with i = 8, makes the table
    // double to 16 and still gets the next cookie in line.
    for (DWORD i = 0; i < 9; ++i) {
        DWORD cookie = 99;
        ASSERT_EQ(point->Advise(sinks[i].Unknown(), &cookie), S_OK);
        EXPECT_EQ(cookie, i);
        EXPECT_EQ(SampleOf(sample)->m_nSinkCapacity, i < 8 ? 8 : 16);
    }
    EXPECT_EQ(SampleOf(sample)->m_nSinks, 9);
}

TEST_F(ServerItemTest, UnadviseOfAnUnknownCookieChangesNothing)
{
    ComPtr<IUnknown> sample = NewSample();
    ComPtr<IConnectionPoint> point = ConnectionPointOf(sample);
    RecordingDispatch sink;
    DWORD cookie = 0;
    ASSERT_EQ(point->Advise(sink.Unknown(), &cookie), S_OK);
    // Cookie 5 lies within the first eight slots but was never given out, and 1000 lies far beyond
    // the table. Both are accepted without an error, and the count of sinks stays at 1.
    EXPECT_EQ(point->Unadvise(5), S_OK);
    EXPECT_EQ(point->Unadvise(1000), S_OK);
    EXPECT_EQ(SampleOf(sample)->m_nSinks, 1);
    EXPECT_EQ(point->Unadvise(0), S_OK);
    // A second Unadvise of the same cookie must not lower the count again.
    EXPECT_EQ(point->Unadvise(0), S_OK);
    EXPECT_EQ(SampleOf(sample)->m_nSinks, 0);

    // Something that is no automation object cannot be a sink.
    ComPtr<IUnknown> plain = ComPtr<IUnknown>::Attach(static_cast<IProvideClassInfo2*>(new CPlain));
    // Advise needs an IDispatch from the sink, and CPlain refuses that interface.
    EXPECT_EQ(point->Advise(plain.Get(), &cookie), E_FAIL);
    EXPECT_EQ(SampleOf(sample)->m_nSinks, 0);
}

TEST_F(ServerItemTest, EnumConnectionsListsTheConnectedSinks)
{
    ComPtr<IUnknown> sample = NewSample();
    ComPtr<IConnectionPoint> point = ConnectionPointOf(sample);
    RecordingDispatch first, second;
    DWORD cookie = 0;
    point->Advise(first.Unknown(), &cookie);
    point->Advise(second.Unknown(), &cookie);
    // Leaves a gap at slot 0, which the enumerator has to step over.
    point->Unadvise(0);

    ComPtr<IEnumConnections> connections;
    ASSERT_EQ(point->EnumConnections(connections.Receive()), S_OK);
    CONNECTDATA data[3] = {};
    ULONG fetched = 99;
    // Asking for no elements counts as a failure here.
    EXPECT_EQ(connections->Next(0, data, &fetched), E_FAIL);
    // Three are wanted and one is there, yet the answer is S_OK. A caller of this enumerator must
    // go by the fetched count and not by the return value.
    EXPECT_EQ(connections->Next(3, data, &fetched), S_OK);
    EXPECT_EQ(fetched, 1u);
    // The cookie is the slot number, so the remaining sink keeps 1 although it is now the first
    // one listed.
    EXPECT_EQ(data[0].dwCookie, 1u);
    EXPECT_EQ(data[0].pUnk, second.Unknown());
    // Next hands out a reference with each sink, and the caller has to release it.
    data[0].pUnk->Release();
    EXPECT_EQ(connections->Next(1, data, &fetched), E_FAIL);

    ComPtr<IEnumConnections> clone;
    EXPECT_EQ(connections->Reset(), S_OK);
    EXPECT_EQ(connections->Clone(clone.Receive()), S_OK);
    // The clone was made after Reset and so starts at the first sink. A null count pointer is
    // accepted when one element is wanted.
    EXPECT_EQ(clone->Next(1, data, nullptr), S_OK);
    data[0].pUnk->Release();
    // Skipping two in a list of one still succeeds. That the end was reached shows only in the
    // failing Next that follows.
    EXPECT_EQ(connections->Skip(2), S_OK);
    EXPECT_EQ(connections->Next(1, data, &fetched), E_FAIL);

    ComPtr<IUnknown> asUnknown;
    EXPECT_EQ(connections->QueryInterface(IID_IUnknown, asUnknown.ReceiveVoid()), S_OK);
    ComPtr<IUnknown> wrong;
    EXPECT_EQ(connections->QueryInterface(IID_IEnumConnectionPoints, wrong.ReceiveVoid()), E_NOINTERFACE);
}

TEST_F(ServerItemTest, TheContainerOffersItsOneConnectionPoint)
{
    ComPtr<IUnknown> sample = NewSample();
    ComPtr<IConnectionPointContainer> container;
    ASSERT_EQ(sample->QueryInterface(IID_IConnectionPointContainer, container.ReceiveVoid()), S_OK);
    ComPtr<IEnumConnectionPoints> points;
    ASSERT_EQ(container->EnumConnectionPoints(points.Receive()), S_OK);
    IConnectionPoint* listed[2] = {};
    ULONG fetched = 0;
    EXPECT_EQ(points->Next(2, listed, &fetched), S_OK);
    EXPECT_EQ(fetched, 1u);
    // Attach takes over the reference that Next handed out, so this pointer needs no Release by
    // hand as the clone's does below.
    ComPtr<IConnectionPoint> point = ComPtr<IConnectionPoint>::Attach(listed[0]);
    EXPECT_EQ(points->Next(1, listed, &fetched), E_FAIL);
    ComPtr<IEnumConnectionPoints> clone;
    EXPECT_EQ(points->Reset(), S_OK);
    EXPECT_EQ(points->Clone(clone.Receive()), S_OK);
    EXPECT_EQ(clone->Next(1, listed, nullptr), S_OK);
    listed[0]->Release();

    IID sinkId = {};
    EXPECT_EQ(point->GetConnectionInterface(&sinkId), S_OK);
    // The connection point is identified by the event interface's id, the same one that
    // ConnectionPointOf searches with.
    EXPECT_TRUE(IsEqualIID(sinkId, SampleOf(sample)->GetSinkCLSID()));
    // A missing out pointer is answered with an error and not written through.
    EXPECT_EQ(point->GetConnectionInterface(nullptr), E_FAIL);
    ComPtr<IConnectionPointContainer> back;
    EXPECT_EQ(point->GetConnectionPointContainer(back.Receive()), S_OK);
    // The way back from the point must lead to the same interface pointer that the object gave out
    // for its container.
    EXPECT_EQ(back.Get(), container.Get());
    EXPECT_EQ(point->GetConnectionPointContainer(nullptr), E_FAIL);
    ComPtr<IConnectionPoint> found;
    // Only the class's own event interface has a connection point; another sink interface is
    // refused and the out pointer stays null.
    EXPECT_EQ(container->FindConnectionPoint(IID_IPropertyNotifySink, found.Receive()), E_NOINTERFACE);
    EXPECT_EQ(found.Get(), nullptr);
    ComPtr<IConnectionPoint> itself;
    EXPECT_EQ(point->QueryInterface(IID_IConnectionPoint, itself.ReceiveVoid()), S_OK);
    EXPECT_EQ(itself.Get(), point.Get());
}

TEST_F(ServerItemTest, ClassInformationNamesTheCoclassAndTheEvents)
{
    ComPtr<IUnknown> sample = NewSample();
    ComPtr<IProvideClassInfo2> info;
    ASSERT_EQ(sample->QueryInterface(IID_IProvideClassInfo2, info.ReceiveVoid()), S_OK);
    GUID guid = {};
    // Zero is not a valid kind of GUID to ask for.
    EXPECT_EQ(info->GetGUID(0, &guid), E_FAIL);
    EXPECT_EQ(info->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &guid), S_OK);
    EXPECT_TRUE(IsEqualGUID(guid, SampleOf(sample)->GetSinkCLSID()));
    ComPtr<ITypeInfo> coclass;
    ASSERT_EQ(info->GetClassInfo(coclass.Receive()), S_OK);
    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(coclass->GetTypeAttr(&attributes), S_OK);
    // The type library's coclass and the CLSID in the program are kept separately, so this catches
    // the two drifting apart.
    EXPECT_TRUE(IsEqualGUID(attributes->guid, CLSID_Sample));
    EXPECT_EQ(attributes->typekind, TKIND_COCLASS);
    // The attributes belong to the type information and must go back to the same object that lent
    // them.
    coclass->ReleaseTypeAttr(attributes);
}

TEST_F(ServerItemTest, AnObjectWithoutDualOrEventsRefusesThem)
{
    ComPtr<IUnknown> plain = ComPtr<IUnknown>::Attach(static_cast<IProvideClassInfo2*>(new CPlain));
    // Points to itself just to be non-null, so that a null afterwards proves QueryInterface
    // cleared it on refusal.
    void* out = &out;
    EXPECT_EQ(plain->QueryInterface(IID_IDispatch, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    out = &out;
    EXPECT_EQ(plain->QueryInterface(IID_IConnectionPointContainer, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(plain->QueryInterface(IID_IPersistFile, &out), E_NOINTERFACE);
    // With nowhere to put the pointer, even IUnknown is refused.
    EXPECT_EQ(plain->QueryInterface(IID_IUnknown, nullptr), E_NOINTERFACE);

    // The interface table's entry shares the object's count.
    ComPtr<IPersist> persist;
    ASSERT_EQ(plain->QueryInterface(IID_IPersist, persist.ReceiveVoid()), S_OK);
    CLSID classId = {};
    EXPECT_EQ(persist->GetClassID(&classId), S_OK);
    EXPECT_TRUE(IsEqualCLSID(classId, CLSID_Plain));
    // Gives up the first reference, so only the one taken through IPersist keeps the object alive.
    // The lock count below shows that it still exists.
    plain.Reset();
    EXPECT_GE(manager->m_nLockCount, 1);
}

TEST_F(ServerItemTest, ASinksExceptionStopsTheWalk)
{
    ComPtr<IUnknown> sample = NewSample();
    ComPtr<IConnectionPoint> point = ConnectionPointOf(sample);
    RecordingDispatch failing, later;
    // Makes Invoke answer DISP_E_EXCEPTION with these details, which FireEvent has to turn into a
    // C++ exception.
    failing.RaiseException(E_ABORT, L"refused", L"Sink");
    DWORD cookie = 0;
    point->Advise(failing.Unknown(), &cookie);
    point->Advise(later.Unknown(), &cookie);
    // The failing sink has the lower slot and is called first. The exception leaves Ping before
    // the second slot is reached, so the later sink records nothing.
    const auto caught = CaughtException([&] { SampleOf(sample)->Ping(const_cast<char*>("lost")); });
    ASSERT_NE(caught, nullptr);
    EXPECT_EQ(caught->m_scError, E_ABORT);
    EXPECT_STREQ(static_cast<const char*>(caught->m_strDescription), "refused");
    // The sink records a call before it fails, so the refused event still counts as one.
    EXPECT_EQ(failing.Calls().size(), 1u);
    EXPECT_TRUE(later.Calls().empty());
}

TEST_F(ServerItemTest, TheDualInterfaceIsReachedByName)
{
    ComPtr<IUnknown> sample = NewSample();
    ComPtr<IDispatch> dispatch;
    ASSERT_EQ(sample->QueryInterface(IID_IDispatch, dispatch.ReceiveVoid()), S_OK);
    ComPtr<IDispatch> dual;
    ASSERT_EQ(sample->QueryInterface(SampleOf(sample)->GetCLSID(), dual.ReceiveVoid()), S_OK);
    // The dual interface is itself the object's IDispatch, so both ids must lead to one pointer.
    EXPECT_EQ(dual.Get(), dispatch.Get());
    UINT count = 0;
    EXPECT_EQ(dispatch->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 1u);

    velkast::com::DispatchDriver driver(dispatch.Get());
    velkast::com::Variant result;
    // The call runs from the name through IDispatch to XSample::Twice and on to CSample::Twice,
    // giving 2 * 21 = 42.
    ASSERT_EQ(driver.Call(L"Twice", {21}, &result), S_OK);
    EXPECT_EQ(velkast::testing::TextOf(result.Get()), L"42");
    ASSERT_EQ(driver.Put(L"Label", L"hi"), S_OK);
    ASSERT_EQ(driver.Get(L"Label", result), S_OK);
    EXPECT_EQ(velkast::testing::TextOf(result.Get()), L"hi");
    DISPID unknown = 0;
    EXPECT_NE(driver.IdOfName(L"Missing", unknown), S_OK);

    // The library's own client reaches the same methods.
    VelkDispatchDriver own(dispatch.Get());
    long twice = 0;
    static const BYTE codes[] = {VT_I4, 0};
    // The one code describes the one argument, and 0 ends the list. The argument is written 8L
    // because VT_I4 goes with a long and variadic arguments are not converted to match; the result
    // is 2 * 8 = 16.
    own.InvokeHelper(own.GetDispID("Twice"), DISPATCH_METHOD, VT_I4, &twice, codes, 8L);
    EXPECT_EQ(twice, 16);
}

TEST_F(ServerItemTest, SinksLeftConnectedAreReleasedWithTheObject)
{
    RecordingDispatch sink;
    const LONG before = sink.References();
    {
        // The inner scope ends the object while the sink is still alive, so the sink's count can
        // be read afterwards.
        ComPtr<IUnknown> sample = NewSample();
        ComPtr<IConnectionPoint> point = ConnectionPointOf(sample);
        DWORD cookie = 0;
        point->Advise(sink.Unknown(), &cookie);
        // A connection holds exactly one reference on its sink. It must be given back by the
        // object, since nobody calls Unadvise here.
        EXPECT_EQ(sink.References(), before + 1);
    }
    EXPECT_EQ(CSample::s_nAlive, 0);
    EXPECT_EQ(sink.References(), before);
}

TEST_F(ServerItemTest, TheLockCountReturnsToItsStart)
{
    const LONG start = manager->m_nLockCount;
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(manager->GetClassObject(CLSID_Sample, IID_IClassFactory, factory.ReceiveVoid()), S_OK);
    RecordingDispatch sink;
    // Even cycles leave the sink connected when the object goes and odd ones disconnect it first,
    // 25 times each, so a lock lost or kept on either path adds up to a visible difference.
    for (int cycle = 0; cycle < 50; ++cycle) {
        ComPtr<IDispatch> object;
        ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, object.ReceiveVoid()), S_OK);
        EXPECT_GE(manager->m_nLockCount, 1);
        ComPtr<IConnectionPointContainer> container;
        ASSERT_EQ(object->QueryInterface(IID_IConnectionPointContainer, container.ReceiveVoid()), S_OK);
        ComPtr<IEnumConnectionPoints> points;
        container->EnumConnectionPoints(points.Receive());
        IConnectionPoint* point = nullptr;
        points->Next(1, &point, nullptr);
        DWORD cookie = 0;
        point->Advise(sink.Unknown(), &cookie);
        ComPtr<IEnumConnections> connections;
        point->EnumConnections(connections.Receive());
        if (cycle % 2)
            point->Unadvise(cookie);
        // This pointer came from Next as a bare one, so its reference is not released by a ComPtr.
        point->Release();
    }
    EXPECT_EQ(CSample::s_nAlive, 0);
    // The factory was fetched after start was read and is still held, so a held class object does
    // not raise the count; the living objects do.
    EXPECT_EQ(manager->m_nLockCount, start);

    // An object that program code keeps and deletes while still referenced.
    CSample* kept = new CSample;
    // With this flag off, the last Release leaves the object in place. The count goes from 1 to 2
    // with AddRef and then down to 0, and the object is still usable afterwards.
    kept->m_bDeleteOnRelease = FALSE;
    kept->AddRef();
    kept->Release();
    kept->Release();
    // The object still holds its server lock at zero references, because the lock follows its
    // lifetime and not its count.
    EXPECT_GE(manager->m_nLockCount, start + 1);
    kept->AddRef();
    // Deleted with one reference outstanding, and the lock must still be given back.
    delete kept;
    EXPECT_EQ(manager->m_nLockCount, start);
}

} // namespace
} // namespace classlib_test
