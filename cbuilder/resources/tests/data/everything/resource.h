// Symbols of every kind of resource.
#define IDI_MAIN 101
#define IDB_TOOL 102
#define IDC_HAND 103
#define IDR_MAIN 128
#define ID_FILE_OPEN 40001
#define ID_RECENT_1 40002
#define ID_RECENT_2 40003
#define ID_FILE_EXIT 40004
#define ID_HELP 40005
#define IDS_HELLO 1
#define IDS_PATH 2
