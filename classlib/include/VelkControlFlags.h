// The flags a form reads from its controls: the tab flags (tab order,
// Default and Cancel) and the kind flags (the OLEMISC bits of an ActiveX
// control, which the library's own controls set for the same meanings).
#ifndef VELKCONTROLFLAGS_H
#define VELKCONTROLFLAGS_H

// The tab flags of a control: the tab index in the low 16 bits (65535 for
// none), and three flag bits.
#define VELK_TAB_INDEX_MASK 0xFFFFu
#define VELK_NO_TAB_INDEX 0xFFFFu
#define VELK_TAB_STOP 0x80000000u
#define VELK_TAB_DEFAULT 0x40000000u
#define VELK_TAB_CANCEL 0x20000000u

// The kind flags of a control.
#define VELK_KIND_INVISIBLE_AT_RUNTIME 0x400u
#define VELK_KIND_BUTTON 0x1000u
#define VELK_KIND_LABEL 0x2000u
#define VELK_KIND_TAB_ORDER 0x80000u

#endif
