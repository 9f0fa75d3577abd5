// The project model's objects driven late-bound by name, as the IDE and the
// add-ins drive them: a loaded sample project without any window.
#include "ModelObjects.h"
#include "LateBoundTestObjects.h"
#include "SampleProject.h"

#include "ComApartment.h"
#include "Bstr.h"
#include "DispatchDriver.h"

#include "TreeViewCore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace codescan::win {
namespace {

using velkast::com::ComPtr;
using velkast::com::DispatchDriver;
using velkast::com::Variant;
using namespace codescan::win::testing;

// An open editor as the parser reads it: LineCount and Line(n), late-bound;
// it raises an error when asked for line `failOnLine`.
class FakeEditor : public IDispatch {
public:
    std::vector<std::wstring> lines;
    // Lines count from 1, so 0 fails for no valid line.
    long failOnLine = 0;

    // The pointer is handed out without counting, as the editor is a local of the test and its
    // lifetime doesn't depend on references.
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override
    {
        if (riid != IID_IUnknown && riid != IID_IDispatch) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        return S_OK;
    }
    // AddRef and Release answer fixed numbers and never delete, since the object lives on the
    // stack.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    // The ids given here, 1 for LineCount and 2 for Line, are the ones Invoke tests for. Names
    // match without regard to case.
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override
    {
        if (_wcsicmp(names[0], L"LineCount") == 0)
            ids[0] = 1;
        else if (_wcsicmp(names[0], L"Line") == 0)
            ids[0] = 2;
        else
            return DISP_E_UNKNOWNNAME;
        return S_OK;
    }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT*) override
    {
        // This tests one bit, so a call that combines the method and property-get flags passes
        // too.
        if (!(flags & DISPATCH_PROPERTYGET))
            return DISP_E_MEMBERNOTFOUND;
        if (id == 1) {
            V_VT(result) = VT_I4;
            V_I4(result) = static_cast<LONG>(lines.size());
            return S_OK;
        }
        // The line number must arrive as a VT_I4 by value; nothing is converted.
        if (id != 2 || parameters->cArgs != 1 || V_VT(&parameters->rgvarg[0]) != VT_I4)
            return DISP_E_BADPARAMCOUNT;
        const long number = V_I4(&parameters->rgvarg[0]);
        // The planned failure comes before the range check, so it can also be set for a line that
        // doesn't exist.
        if (number == failOnLine) {
            *exception = {};
            // DISP_E_EXCEPTION tells the caller to read this structure. The scode carries the real
            // error, and the caller frees the description.
            exception->bstrDescription = SysAllocString(L"the editor closed");
            exception->scode = E_ABORT;
            return DISP_E_EXCEPTION;
        }
        if (number < 1 || number > static_cast<long>(lines.size()))
            return DISP_E_BADINDEX;
        V_VT(result) = VT_BSTR;
        // Line n is lines[n - 1]. The string is a fresh copy that the caller owns.
        V_BSTR(result) = SysAllocString(lines[number - 1].c_str());
        return S_OK;
    }
};

class ModelObjectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(apartment_.Result(), S_OK);
        folder_ = testing::CopySample("codescanwin-model");
        ASSERT_TRUE(core_->Load(folder_ + "sample.vkp"));
        ComPtr<_clsAllFiles> object;
        // This shared pointer points at the files but shares ownership of core_, so whoever holds
        // the object keeps the whole core alive and not just a part of it.
        ASSERT_EQ(NewAllFilesObject(std::shared_ptr<clsAllFiles>(core_, &core_->files()), object.Receive()), S_OK);
        files_ = DispatchDriver(object.Get());
    }

    // The call itself must succeed even when there is no such item. A miss is an empty driver,
    // which callers test through Object().
    DispatchDriver Item(DispatchDriver& collection, const Variant& index)
    {
        Variant result;
        EXPECT_EQ(collection.Get(L"item", result, {index}), S_OK);
        return ObjectOf(result);
    }

    // Declared first and so destroyed last, after files_ has let go of its COM object.
    velkast::testing::ComApartment apartment_;
    std::shared_ptr<TreeViewCore> core_ = std::make_shared<TreeViewCore>();
    std::string folder_;
    DispatchDriver files_;
};

TEST_F(ModelObjectsTest, FilesAnswerCountAndItemByPositionAndByKey)
{
    Variant count;
    ASSERT_EQ(files_.Get(L"Count", count), S_OK);
    // The header, the source and the notes. Tests that add files count on from this 3.
    EXPECT_EQ(NumberOf(count), 3);

    Variant name;
    DispatchDriver second = Item(files_, Variant(2));
    ASSERT_TRUE(second.Object());
    ASSERT_EQ(second.Get(L"RelativeFilename", name), S_OK);
    EXPECT_EQ(TextOf(name), L"geometry.cpp");
    ASSERT_EQ(second.Get(L"FileName", name), S_OK);
    EXPECT_EQ(TextOf(name), velkast::com::WideFromAnsi(folder_ + "geometry.cpp"));

    // A text is a key, or failing that a name part; a numeric text is a key.
    DispatchDriver byKey = Item(files_, Variant(velkast::com::WideFromAnsi(folder_ + "GEOMETRY.H")));
    ASSERT_TRUE(byKey.Object());
    Variant kind;
    ASSERT_EQ(byKey.Get(L"FileType", kind), S_OK);
    EXPECT_EQ(NumberOf(kind), FILETYPE_DEFINITION);
    // Added under a bare name, so that is its key. The lookup below has another folder and other
    // case, and finds it by its name part README.TXT.
    ASSERT_EQ(files_.Call(L"Add", {Variant(L"readme.txt"), Variant(short{FILETYPE_NOPARSE})}), S_OK);
    EXPECT_TRUE(Item(files_, Variant(L"D:\\elsewhere\\README.TXT")).Object());
    EXPECT_FALSE(Item(files_, Variant(L"notes.txt")).Object()) << "loaded files are keyed by full name";
    // The text "2" is taken as a key and not as a position, though position 2 exists.
    EXPECT_FALSE(Item(files_, Variant(L"2")).Object());
    // There are four files by now, so 5 is past the end. The file collection answers Nothing here,
    // whereas a file's own item raises DISP_E_BADINDEX.
    EXPECT_FALSE(Item(files_, Variant(5)).Object());
}

TEST_F(ModelObjectsTest, ClassesAndMembersAreFoundByName)
{
    Variant result;
    ASSERT_EQ(files_.Call(L"FindClass", {Variant(L"cshape"), Variant(short{FILETYPE_DEFINITION})}, &result), S_OK);
    DispatchDriver shape = ObjectOf(result);
    ASSERT_TRUE(shape.Object());
    ASSERT_EQ(shape.Get(L"Name", result), S_OK);
    EXPECT_EQ(TextOf(result), L"CShape");
    ASSERT_EQ(shape.Get(L"CountFunc", result), S_OK);
    // Count, Draw, Invalidate and Move. Refresh is defined in the source only and isn't part of
    // the header's class.
    EXPECT_EQ(NumberOf(result), 4);
    ASSERT_EQ(shape.Get(L"EndLine", result), S_OK);
    EXPECT_EQ(NumberOf(result), 28);

    ASSERT_EQ(shape.Get(L"func", result, {Variant(L"move(INT DX, INT DY)")}), S_OK);
    // Only the type is checked here, and Nothing also has the type VT_DISPATCH. The next lookup,
    // spelled as the key, must give a real object.
    EXPECT_EQ(result.Type(), VT_DISPATCH);
    ASSERT_EQ(shape.Get(L"func", result, {Variant(L"MOVE(INTDX,INTDY)")}), S_OK);
    DispatchDriver move = ObjectOf(result);
    ASSERT_TRUE(move.Object());
    ASSERT_EQ(move.Get(L"Line", result), S_OK);
    EXPECT_EQ(NumberOf(result), 21);
    ASSERT_EQ(move.Get(L"Params", result), S_OK);
    EXPECT_EQ(TextOf(result), L"(int dx, int dy)");
    ASSERT_EQ(shape.Get(L"var", result, {Variant(2)}), S_OK);
    DispatchDriver id = ObjectOf(result);
    ASSERT_TRUE(id.Object());
    ASSERT_EQ(id.Get(L"Scope", result), S_OK);
    EXPECT_EQ(NumberOf(result), PRIVATE_SCOPE);
    // A member that isn't found is a successful call that answers Nothing, not an error.
    ASSERT_EQ(shape.Get(L"var", result, {Variant(L"nothing")}), S_OK);
    EXPECT_FALSE(ObjectOf(result).Object());

    // The class exists, but not in a file of this kind, so the kind narrows the search.
    ASSERT_EQ(files_.Call(L"FindClass", {Variant(L"CShape"), Variant(short{FILETYPE_FORM})}, &result), S_OK);
    EXPECT_FALSE(ObjectOf(result).Object());
    // A function is found here by its bare name, without the parameter list that the key spelling
    // above has.
    ASSERT_EQ(files_.Call(L"FindFunction", {Variant(L"Refresh"), Variant(short{FILETYPE_IMPLEMENTATION})}, &result),
              S_OK);
    EXPECT_TRUE(ObjectOf(result).Object());
}

TEST_F(ModelObjectsTest, FieldsWrittenByNameReachTheModel)
{
    DispatchDriver header = Item(files_, Variant(1));
    ASSERT_TRUE(header.Object());
    ASSERT_EQ(header.Put(L"UserData", Variant(L"form:main")), S_OK);
    ASSERT_EQ(header.Put(L"UserId", Variant(42)), S_OK);
    // Written late-bound and read from the C++ object, so the wrapper must write through to the
    // model and not to a copy.
    EXPECT_EQ(core_->files().item(1)->UserData, "form:main");
    EXPECT_EQ(core_->files().item(1)->UserId, 42);

    Variant result;
    ASSERT_EQ(header.Get(L"item", result, {Variant(L"CPOINT")}), S_OK);
    DispatchDriver point = ObjectOf(result);
    ASSERT_EQ(point.Put(L"UserData", Variant(L"point")), S_OK);
    // Finds the class by the value written one step earlier through another wrapper, which works
    // only if both reach the same class.
    ASSERT_EQ(files_.Call(L"FindClass_ByUserData", {Variant(L"point"), Variant(short{FILETYPE_DEFINITION})}, &result),
              S_OK);
    DispatchDriver found = ObjectOf(result);
    ASSERT_TRUE(found.Object());
    ASSERT_EQ(found.Get(L"Name", result), S_OK);
    EXPECT_EQ(TextOf(result), L"CPoint");
}

TEST_F(ModelObjectsTest, FailuresReachTheCallerAsAutomationErrors)
{
    DispatchDriver header = Item(files_, Variant(1));
    Variant result;
    // An unknown name and a position past the end give the same error.
    EXPECT_EQ(header.Get(L"item", result, {Variant(L"NoSuchClass")}), DISP_E_BADINDEX);
    EXPECT_EQ(header.Get(L"item", result, {Variant(9)}), DISP_E_BADINDEX);
    // Nothing is left of this name without its line break, so it's refused. The name below has
    // text before the break and is accepted.
    EXPECT_EQ(files_.Call(L"Add", {Variant(L"\r\n"), Variant(short{FILETYPE_NOPARSE})}, &result), E_INVALIDARG);

    // The same name in another case is already in the project: Nothing.
    ASSERT_EQ(files_.Call(L"Add", {Variant(L"extra.txt\r\n"), Variant(short{FILETYPE_NOPARSE})}, &result), S_OK);
    EXPECT_TRUE(ObjectOf(result).Object());
    // Counts as a duplicate of the name added with a line break, which shows that the break isn't
    // kept in the key.
    ASSERT_EQ(files_.Call(L"Add", {Variant(L"EXTRA.TXT"), Variant(short{FILETYPE_NOPARSE})}, &result), S_OK);
    EXPECT_FALSE(ObjectOf(result).Object());
    ASSERT_EQ(files_.Get(L"Count", result), S_OK);
    // Three loaded files plus extra.txt. The refused name and the duplicate added nothing.
    EXPECT_EQ(NumberOf(result), 4);
}

TEST_F(ModelObjectsTest, EnumAllClassesCallsTheSinkOncePerClass)
{
    core_->files().item(1)->GetClass("CShape")->UserData = "shape data";
    core_->files().item(1)->GetClass("CShape")->UserId = 17;

    RecordingSink sink;
    // The number picks the kind of file to walk: 2 gives the header's classes, 1 the source's and
    // 3 finds none. The data set on the header's CShape must therefore show up in this first walk.
    ASSERT_EQ(files_.Call(L"EnumAllClasses", {Variant(static_cast<IDispatch*>(&sink)), Variant(short{2})}), S_OK);
    ASSERT_EQ(sink.calls.size(), 2u);
    EXPECT_EQ(sink.calls[0].className, L"CPoint");
    EXPECT_EQ(sink.calls[1].className, L"CShape");
    EXPECT_EQ(sink.calls[1].userData, L"shape data");
    EXPECT_EQ(sink.calls[1].userId, 17);

    RecordingSink sources;
    ASSERT_EQ(files_.Call(L"EnumAllClasses", {Variant(static_cast<IDispatch*>(&sources)), Variant(short{1})}), S_OK);
    ASSERT_EQ(sources.calls.size(), 3u);
    EXPECT_EQ(sources.calls[0].className, L"Globals");

    RecordingSink none;
    ASSERT_EQ(files_.Call(L"EnumAllClasses", {Variant(static_cast<IDispatch*>(&none)), Variant(short{3})}), S_OK);
    EXPECT_TRUE(none.calls.empty());
}

TEST_F(ModelObjectsTest, AnErrorRaisedByTheSinkStopsTheWalkAndReachesTheCaller)
{
    RecordingSink sink;
    // The source has three classes, so failing on the second leaves one that a walk ignoring the
    // error would still visit.
    sink.failOnCall = 2;
    // The caller gets the scode the sink put into its exception, not the general DISP_E_EXCEPTION.
    EXPECT_EQ(files_.Call(L"EnumAllClasses", {Variant(static_cast<IDispatch*>(&sink)), Variant(short{1})}),
              RecordingSink::SinkFailure);
    EXPECT_EQ(files_.ErrorDescription(), L"the sink gives up");
    // The sink records a call before it raises the error, so the failing call is counted and a
    // third one would show.
    EXPECT_EQ(sink.calls.size(), 2u);

    RecordingSink fileSink;
    fileSink.failOnCall = 1;
    DispatchDriver source = Item(files_, Variant(2));
    // The same rule holds for a walk over a single file.
    EXPECT_EQ(source.Call(L"EnumClasses", {Variant(static_cast<IDispatch*>(&fileSink))}), RecordingSink::SinkFailure);
    EXPECT_EQ(fileSink.calls.size(), 1u);
}

TEST_F(ModelObjectsTest, AFileIsReparsedFromAnOpenEditor)
{
    FakeEditor editor;
    editor.lines = {L"class CEdited", L"{", L"public:", L"    void Save();", L"    int m_n;", L"};"};
    DispatchDriver header = Item(files_, Variant(1));
    ASSERT_EQ(header.Call(L"UpdateEmbeededFile", {Variant(static_cast<IDispatch*>(&editor))}), S_OK);

    Variant result;
    ASSERT_EQ(header.Get(L"Count", result), S_OK);
    // The editor's text replaces what the file had: CPoint and CShape are gone and CEdited is the
    // only class.
    EXPECT_EQ(NumberOf(result), 1);
    ASSERT_EQ(header.Get(L"item", result, {Variant(1)}), S_OK);
    DispatchDriver edited = ObjectOf(result);
    ASSERT_EQ(edited.Get(L"Name", result), S_OK);
    EXPECT_EQ(TextOf(result), L"CEdited");
    ASSERT_EQ(edited.Call(L"IsFunctionDefined", {Variant(L"Save")}, &result), S_OK);
    EXPECT_EQ(NumberOf(result), 4);

    editor.failOnLine = 2;
    EXPECT_EQ(header.Call(L"UpdateEmbeededFile", {Variant(static_cast<IDispatch*>(&editor))}), E_ABORT);
    EXPECT_EQ(header.ErrorDescription(), L"the editor closed");
}

} // namespace
} // namespace codescan::win
