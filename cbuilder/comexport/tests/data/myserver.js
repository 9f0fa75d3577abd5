// Drives the new COM server's class by name, as a script client does: the
// string property set and read back, and the method called (unless the
// argument "without-sum" says it was deleted). Ends with the number of the
// first check that failed, or 0, after the line "checked"; an error that
// ends the script early (it would end it with 0) is caught and said.
var failed = 0;
function check(number, condition) {
    if (!condition && failed == 0) {
        WScript.Echo("check " + number + " failed");
        failed = number;
    }
}

try {
    var withoutSum = WScript.Arguments.length > 0 && WScript.Arguments(0) == "without-sum";
    var server = new ActiveXObject("MyServer.CMyServer");
    server.Title = "A title \u00e9";
    check(1, server.Title == "A title \u00e9");
    server.Title = "";
    check(2, server.Title == "");
    if (withoutSum) {
        var refused = false;
        try {
            server.Sum(2, 3);
        } catch (e) {
            refused = true;
        }
        check(3, refused);
    } else {
        check(4, server.Sum(2, 40) == 42);
    }
    server = null;
} catch (e) {
    WScript.Echo("error: " + e.message);
    failed = 99;
}
WScript.Echo("checked");
WScript.Quit(failed);
