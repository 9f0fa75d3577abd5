// Symbols of the test project.
#define IDI_MAIN 101
#define IDR_MAIN 128
#define ID_FILE_EXIT 40001
