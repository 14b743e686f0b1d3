#include "shell/web_panes.h"

#include "app/client.h"

namespace shell {

void WebBrowser1_DocumentComplete(Client& c) {
  // Once a page of this process has failed, later pages no longer take the logo's place.
  if (c.shell.AdNavError) return;
  auto& m = c.main;
  m.WebBrowser1.Move(m.Bird.Left() + 2, m.Bird.Top() + 2);
  m.WebBrowser1.ZOrder(0);
  m.WebBrowser1.SetVisible(true);
}

void WebBrowser1_NavigateError(Client& c) {
  c.main.WebBrowser1.SetVisible(false);
  c.shell.AdNavError = true;
}

void WebBrowser2_NavigateError(Client& c) { c.main.WebBrowser2.SetVisible(false); }

}  // namespace shell
