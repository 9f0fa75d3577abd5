// What generated form code names besides the classes: the menu dispatch of
// a form's OnCommand and the changed mark of database forms.
//
//   PROCESS_MENU_CMD(wNotifyCode,wID,hWndControl)
//       WHEN_COMMAND(<identifier>,<handler>)      any number
//   END_PROCESS_MENU_CMD()
// selects on the identifier alone: menu items, accelerators and control
// notifications with that identifier all run the handler; an identifier no
// line lists goes to OnUnhandledCommand.
#ifndef VELKFORMMACROS_H
#define VELKFORMMACROS_H

#define PROCESS_MENU_CMD(code, id, control)                                                                 \
    {                                                                                                       \
        const int velkMenuCode = (code);                                                                    \
        const int velkMenuID = (id);                                                                        \
        const HWND velkMenuControl = (control);                                                             \
        switch (velkMenuID) {

#define WHEN_COMMAND(id, handler)                                                                           \
        case id:                                                                                            \
            handler();                                                                                      \
            break;

#define END_PROCESS_MENU_CMD()                                                                              \
        default:                                                                                            \
            OnUnhandledCommand(velkMenuCode, velkMenuID, velkMenuControl);                                  \
            break;                                                                                          \
        }                                                                                                   \
    }

// The first m_tag character of a database-form control that holds no
// change; any other character marks the control as changed.
#define TAG_CLEAR '\0'

#endif
