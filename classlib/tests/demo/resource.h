//{{NO_DEPENDENCIES}}
// The demo's resource identifiers.
#define IDR_MAINMENU 201
#define IDI_DEMO 202
#define IDR_ACCELERATORS 203
#define ID_HELLO 40001
#define ID_NEWWINDOW 40002
#define ID_MDIWINDOW 40003
#define ID_EXIT 40004
#define IDS_READY 300
