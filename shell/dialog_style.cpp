#include "shell/dialog_style.h"

#include "app/client.h"
#include "platform/form.h"

namespace shell {

void ApplyDialogStyle(platform::Form& form) { form.SetTranslucent(true); }

void ShowCentred(Client& c, platform::Form& form) {
  const platform::Form& table = c.main.form;
  form.Move(table.Left() + (table.Width() - form.Width()) / 2,
            table.Top() + (table.Height() - form.Height()) / 2, form.Width(), form.Height());
  form.Show();
}

}  // namespace shell
