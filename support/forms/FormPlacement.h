// Where a form stands on the screen.
#pragma once

#include "Form.h"
#include "Screen.h"

namespace velkast::forms {

// Moves the form to the middle of the screen, keeping its size.
inline void CentreOnScreen(Form& form)
{
    form.Move((Screen::Width() - form.Width()) / 2, (Screen::Height() - form.Height()) / 2, form.Width(),
              form.Height());
}

// Moves the form to the middle of another form, keeping its size.
inline void CentreOver(Form& form, const Form& other)
{
    form.Move(other.Left() + (other.Width() - form.Width()) / 2, other.Top() + (other.Height() - form.Height()) / 2,
              form.Width(), form.Height());
}

}
