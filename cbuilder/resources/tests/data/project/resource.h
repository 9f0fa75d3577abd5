// Symbols of the demo project
#define IDI_MAIN	101
#define IDR_MAIN  128
#define IDB_TOOL 102
#define IDC_HAND 103
#define IDR_POPUP 0x81
#define ID_FILE_OPEN 40001
#define ID_FILE_EXIT 40002
#define ID_HELP_ABOUT 40003
#define ID_EDIT_CUT 40004
#define ID_SAY_HI 40005
#define ID_EDIT_COPY 40006
#define IDD_ABOUT 200
#define IDC_STATIC -1
#define IDS_HELLO 1
#define IDS_TABBED 2
#define IDS_QUOTE 3
#define ID_COMMENTED 9 // not a symbol
