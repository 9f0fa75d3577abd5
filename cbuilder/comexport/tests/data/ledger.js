// Drives the ledger server's public classes by name, as a script client does:
// every method, the string and variant properties ten times over, a failing
// member's error, and the classes no client may create. Ends with the
// number of the first check that failed, or 0, after the line "checked".
var failed = 0;
function check(number, condition) {
    if (!condition && failed == 0) {
        WScript.Echo("check " + number + " failed");
        failed = number;
    }
}

var account = new ActiveXObject("ledger.Account");
for (var i = 0; i < 10; ++i) {
    account.Owner = "Owner \u00e9 number " + i;
    check(1, account.Owner == "Owner \u00e9 number " + i);
    account.Note = "Note " + i + " of ten";
    check(2, account.Note == "Note " + i + " of ten");
    var again = account.Note;
    check(3, again == account.Note);
}
account.Note = 42.5;
check(4, account.Note == 42.5);
check(5, account.Deposit(40) == 40);
check(6, account.Withdraw(15) == 25);
check(7, account.Balance == 25);
account.Balance = 100;
check(8, account.Balance == 100);
account.Double(3);
check(9, Math.abs(account.Interest(2, 0.5) - 125) < 0.001);
check(10, account.IsEmpty() == false);
account.Rename("Ada");
check(11, account.Owner == "Ada");
check(12, new Date(account.Opened()).getFullYear() == 2001);
check(13, account.Fee(250) == 25);
var number = 0;
try {
    account.Withdraw(1000);
} catch (e) {
    number = e.number;
}
// DISP_E_OVERFLOW, the member's own failure.
check(14, number == -2147352566);
check(15, account.Balance == 100);
account.Close(true);
check(16, account.IsEmpty() == true);

var clerk = new ActiveXObject("ledger.Clerk");
clerk.Name = "Bob";
check(17, clerk.Name == "Bob");
check(18, clerk.Count("ab", "cde") == 5);
clerk.Hand(account, clerk);
check(19, clerk.Handed() == 2);
check(20, clerk.Process() > 0);
check(21, clerk.CommandLine().length > 0);

function refused(progId) {
    try {
        new ActiveXObject(progId);
    } catch (e) {
        return true;
    }
    return false;
}
check(22, refused("ledger.Token"));
check(23, refused("ledger.Vault"));

// A script error would have ended it before here, with 0 under Wine.
WScript.Echo("checked");
WScript.Quit(failed);
