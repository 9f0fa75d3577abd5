// Identifiers of the GUI tests' resources.
#pragma once

#define IDR_FIXTURE 101
#define IDI_FIXTURE 102
#define IDA_FIXTURE 103
#define ID_FILE_OPEN 1001
#define ID_FILE_EXIT 1002
#define IDS_UNTITLED 300
