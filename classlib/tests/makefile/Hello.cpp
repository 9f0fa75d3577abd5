// A program built on the class library outside the project's tree, as a
// user builds one: its application object checks a few of the library's
// classes and ends with the number of the first check that failed, or 0.
#include <velkast.h>

class Hello : public VelkApplication
{
public:
	virtual BOOL InitInstance();
};

IMPLEMENT_WINMAIN(Hello)

static void Check(int number, bool condition)
{
	if (!condition)
		ExitProcess(number);
}

BOOL Hello::InitInstance()
{
	VelkString text(_T("  hello,\tworld  "));
	text.Trim();
	Check(1, text == "HELLO, WORLD");
	Check(2, text.Find("world") == 7);

	VelkDispatchDriver dictionary;
	Check(3, dictionary.CreateDispatch("Scripting.Dictionary") != FALSE);
	static const BYTE parms[] = {0x7F, VT_I4, 0};
	dictionary.InvokeHelper(dictionary.GetDispID("Add"), DISPATCH_METHOD, VT_EMPTY, NULL, parms, "key", 5L);
	long count = 0;
	dictionary.GetProperty(dictionary.GetDispID("Count"), VT_I4, &count);
	Check(4, count == 1);
	Check(5, m_nStartMode == StartNormal && vtMissing.vt == VT_ERROR);
	return TRUE;
}
