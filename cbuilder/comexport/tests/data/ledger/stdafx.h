// The precompiled header of the ledger project.
#include <velkast.h>
#include "Account.h"
#include "Clerk.h"
#include "Token.h"
#include "Vault.h"
#include "Journal.h"
#include "Memo.h"
#include "Ledger.h"
