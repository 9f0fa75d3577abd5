//{{NO_DEPENDENCIES}}
// The symbols of app.rc.
#define IDD_SETTINGS                    101
// Hexadecimal for 102, the number after IDD_SETTINGS.
#define IDD_NUMBERED                    0x66
#define IDC_STATIC                      -1
#define IDC_NAME                        1001
#define IDC_KIND                        1002
#define IDC_SHARED                      1003
// Differs from IDC_SHARED in case alone, yet has its own number.
#define idc_shared                      1004
