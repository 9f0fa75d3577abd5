// Drives the Abacus server by name, as a script client does; ends with the
// number of the first check that failed, or 0.
var failed = 0;
function check(number, condition) {
    if (!condition && failed == 0) {
        WScript.Echo("check " + number + " failed");
        failed = number;
    }
}

var counter = new ActiveXObject("Abacus.Counter");
counter.Name = "Ada";
check(1, counter.Name == "Ada");
counter.Total = 5;
check(2, counter.Total == 5);
check(3, counter.Add(2, 3) == 5);
counter.Check(10);
counter.Total = 20;
var number = 0;
try {
    counter.Check(10);
} catch (e) {
    number = e.number;
}
// DISP_E_OVERFLOW, the member's own failure.
check(4, number == -2147352566);
counter.Touch("nobody listens");
check(5, counter.Total == 20);

var tally = new ActiveXObject("Abacus.Tally");
check(6, tally.Next() == 1 && tally.Next() == 2);

var refused = false;
try {
    new ActiveXObject("Abacus.Hidden");
} catch (e) {
    refused = true;
}
check(7, refused);

WScript.Quit(failed);
