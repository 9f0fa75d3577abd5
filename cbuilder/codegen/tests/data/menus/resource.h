// Symbols of the menu fixture
#define IDI_APP 101
#define IDR_MAIN 128
#define IDR_EDIT 129
#define ID_FILE_OPEN 40001
#define ID_FILE 40002
#define ID_FILE_EXIT 40003
#define ID_HELP_ABOUT 40004
#define ID_EDIT_CUT 40005
