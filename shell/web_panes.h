#pragma once
// What the table does with its web panes' page events: the advert pane moves over the logo
// when its page has loaded, and a pane whose page failed is hidden.

struct Client;

namespace shell {

void WebBrowser1_DocumentComplete(Client& c);
void WebBrowser1_NavigateError(Client& c);
void WebBrowser2_NavigateError(Client& c);

}  // namespace shell
