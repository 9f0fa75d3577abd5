// Symbols of the test project
#define IDI_MAIN 101
#define IDB_TOOL 102
#define IDC_HAND 103
#define IDD_MAIN 104
#define IDR_DATA 105
#define IDS_PATH 1
