/*
 * Fills and runs the quick-phrase window. The first press of either phrase button reads chat.txt
 * into the list; later presses only show or hide the window, so edits to the file do not appear
 * while Loaded stays true. A double click queues the chosen row as a chat line and hides the
 * window.
 */
#include "shell/phrases.h"

#include <QFile>

#include "app/client.h"
#include "core/event_guard.h"
#include "core/ini_file.h"
#include "shell/chat.h"
#include "shell/chat_log.h"
#include "shell/dialog_style.h"

HuifuForm::HuifuForm() : List1(form), Label1(form) {
  form.SetCaption(QStringLiteral("快捷短语"));
  form.Move(0, 0, 319, 180);
  List1.Move(8, 16, 305, 156);
  List1.SetBackColor(QColor(0xFF, 0xFF, 0xC0));
  List1.SetFontSize(14.25);
  Label1.Move(8, 0, 305, 17);
  Label1.SetBackStyle(0);
  Label1.SetMousePointer(platform::vbCustom);
}

namespace shell {

namespace {

// A 16-bit count holds no more phrases than this.
constexpr int MaxPhrases = 32767;

// The leading digits of `text` as a number; none is 0.
int PhraseCount(const QString& text) {
  qint64 n = 0;
  for (const QChar ch : text) {
    if (!ch.isDigit() || ch.unicode() > u'9') break;
    // Capping at each digit keeps the product small however long the text is: "12a" gives 12, and
    // "40000" goes 4, 40, 400, 4000, 32767.
    n = qMin<qint64>(n * 10 + (ch.unicode() - u'0'), MaxPhrases);
  }
  return static_cast<int>(n);
}

void huifu_Form_Load(Client& c) {
  HuifuForm& h = *c.huifu;
  ApplyDialogStyle(h.form);
  for (const QString& phrase : ReadPhrases(c.sys.appDir + QStringLiteral("/chat.txt")))
    h.List1.AddItem(phrase);
  h.Loaded = true;
}

}  // namespace

QStringList ReadPhrases(const QString& path) {
  QStringList phrases;
  if (!QFile::exists(path)) return phrases;
  core::classIniFile ini;
  ini.SetINIFileName(path);
  const QString section = QStringLiteral("Phrase1");
  const int n = PhraseCount(ini.GetIniKey(section, QStringLiteral("num")));
  for (int i = 1; i <= n; ++i) phrases << ini.GetIniKey(section, QString::number(i));
  return phrases;
}

void imgword1_Click(Client& c) {
  HuifuForm& h = *c.huifu;
  if (!h.Loaded) huifu_Form_Load(c);
  // The chat log goes even when this press only closes the phrase window.
  if (c.talk.Shown()) c.talk->form.Hide();
  if (h.form.Visible()) return h.form.Hide();
  h.form.SetStayOnTop(true);
  PlaceOverChatArea(c, h.form, c.table.ScaleX < 1, true);
  h.List1.SetVisible(true);
  h.form.Show();
}

void imgword2_Click(Client& c) { imgword1_Click(c); }

void huifu_List1_DblClick(Client& c) {
  HuifuForm& h = *c.huifu;
  const int index = h.List1.ListIndex();
  // A negative index means that no row is selected: nothing is queued, but the window still
  // closes.
  if (index >= 0) {
    const bool toReply = IsReplyText(c, c.main.Chat.Text());
    QueueChatLine(c, h.List1.List(index), toReply);
  }
  h.form.Hide();
}

void huifu_Label1_Click(Client& c) { c.huifu->form.Hide(); }

void ConnectPhraseHandlers(Client& c) {
  c.main.imgword1.Click = core::GuardedHandler(c, [&c] { imgword1_Click(c); });
  c.main.imgword2.Click = core::GuardedHandler(c, [&c] { imgword2_Click(c); });
  // The window's own handlers wait until it is built, so connecting them does not build it.
  c.huifu.WhenBuilt([&c](HuifuForm& h) {
    h.List1.DblClick = core::GuardedHandler(c, [&c] { huifu_List1_DblClick(c); });
    h.Label1.Click = core::GuardedHandler(c, [&c] { huifu_Label1_Click(c); });
  });
}

}  // namespace shell
