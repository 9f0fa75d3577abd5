// The common dialogs as the IDE uses them: open one or several files, save a
// file, choose a colour or a font; the file and colour dialogs are owned by a
// hidden window placed so that the
// dialog opens centred, with the last folder of the open dialogs remembered
// and the colour dialog's custom colours kept in the settings.
#pragma once

#include "ComPtr.h"
#include "Form.h"

#include <ocidl.h>
#include <olectl.h>

#include <string>

namespace velkast::shell {

// The hidden owner window of the file and colour dialogs; the program sets it
// once (an add-in sets it when it connects and clears it when it
// disconnects). Until then the calling form owns the dialogs.
void SetTipForm(forms::Form* form);
forms::Form* TipForm();

// The owner of a file dialog that a caller opens itself: the hidden owner
// window, placed as for this module's own file dialogs, or the caller's
// window while no owner window is set.
HWND FileDialogOwner(HWND caller);

// The chosen file's full path, "" on cancel. Filter ("Text|*.txt|...") is left
// in the system's NUL-separated form.
std::wstring OpenDialog(forms::Form* Form1, std::wstring& Filter, const std::wstring& Title,
                        const std::wstring& InitDir, const std::wstring& szInitFile, bool NoChangeDir);
// The raw selection list, "" on cancel; walk it with GetFirstSelectedFile.
std::wstring OpenDialog_Multiple(forms::Form* Form1, std::wstring& Filter, const std::wstring& Title,
                                 const std::wstring& InitDir);
std::wstring GetFirstSelectedFile(const std::wstring& sz);
std::wstring GetNextSelectedFile();
// The chosen full path, "" on cancel; asks before overwriting or creating.
std::wstring SaveDialog(forms::Form* Form1, const std::wstring& Filter, const std::wstring& Title,
                        const std::wstring& InitDir, const std::wstring& sDefault);
// True when a colour was chosen (uResult), else uResult is uInitColor.
bool ColorDialog(forms::Form* frm, long uInitColor, long& uResult);
// A new font as chosen in the font dialog, starting from uFont; null on
// cancel. The chosen colour is not returned.
com::ComPtr<IFont> FontDialog(forms::Form* frmOwner, IFont* uFont);

}
