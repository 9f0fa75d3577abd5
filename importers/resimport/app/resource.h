// The identifiers of the import tool's resources: its menu and its commands,
// the accelerators, the icon and the hand cursor, and the message texts.
#ifndef RESIMPORT_RESOURCE_H
#define RESIMPORT_RESOURCE_H

#define IDM_MENU 3
#define IDR_ACCELERATORS 33
#define IDI_ICON 36
#define IDC_HAND_CURSOR 32

#define ID_FILE_OPEN 6
#define ID_FILE_EXPORT 7
#define ID_FILE_EXIT 11

#define IDS_NO_XML_COMPONENT 22
#define IDS_XML_LOAD_FAILED 23
#define IDS_CANNOT_OPEN_FILE 24
#define IDS_UNKNOWN_FILE_TYPE 25
#define IDS_NOTHING_TO_EXPORT 26
#define IDS_IMPORT_ERROR 27
#define IDS_EXPORTED_DIALOGS 28
#define IDS_EXPORT_FAILED 29
#define IDS_CANNOT_WRITE 30
#define IDS_NO_WINDOW 34
#define IDS_EXPORTED_FORMS 35
#define IDS_BAD_DESIGN_NAME 36

#endif
