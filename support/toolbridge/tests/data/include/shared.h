// Found only through the Include variable.
#define IDS_FROM_INCLUDE 2
