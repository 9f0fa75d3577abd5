/* Rescribe.dll: the parser of resource scripts that the import tool loads.
   ParseRCFile reads a script with the files it includes, as the resource
   compiler compiles it (conditional sections, #define), and answers the
   list of its dialogs in script order, each with the list of its controls
   in template order; RemoveTree frees such a list. Both use the C calling
   convention. */
#ifndef RESCRIBE_H
#define RESCRIBE_H

#ifdef __cplusplus
extern "C" {
#endif

/* What every node begins with, a dialog's or a control's. */
typedef struct RescribeNode {
    struct RescribeNode* next;     /* the next node of its list; 0 at the end */
    struct RescribeNode* children; /* a dialog's controls; 0 for a control */
    const char* name;              /* a dialog's identifier ("DLG_" and the
                                      number for a numbered one), a control's
                                      symbolic identifier */
} RescribeNode;

/* A dialog node: the name the resource compiler stores the dialog under
   follows the three fields: "DLG_" and the number when its identifier is a
   number, directly or through a #define; else its text in upper case. */
typedef struct RescribeDialogNode {
    RescribeNode node;
    const char* compiledName;
} RescribeDialogNode;

/* The script's dialogs, or 0 when it holds none (or cannot be read). The
   temporary file is not used. */
RescribeNode* ParseRCFile(const char* scriptPath, const char* temporaryFile);
/* Frees a list that ParseRCFile returned; 0 is accepted. */
void RemoveTree(RescribeNode* tree);

typedef RescribeNode* (*RescribeParseEntry)(const char* scriptPath, const char* temporaryFile);
typedef void (*RescribeFreeEntry)(RescribeNode* tree);

#ifdef __cplusplus
}
#endif

#endif
