#pragma once
// A logged-in table with the scripted item plug-in installed in the program's folder, as a
// user would have it: the script file sets its answers before it is loaded, and the
// plug-in's own members change them and report every call it received.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include "core/commands.h"
#include "results/item_bridge.h"
#include "tests/core/table_frames.h"
#include "tests/harness/test_client.h"

namespace item_table {

// The layout of a treasure-box round: 15 boxes in three rows, the middle, prize places.
inline QString BoxLayout(int frames = 4) {
  QString lefts, tops;
  for (int k = 0; k < 15; ++k) {
    lefts += QStringLiteral(" %1").arg(200 + (k % 5) * 110);
    tops += QStringLiteral(" %1").arg(150 + (k / 5) * 90);
  }
  return QStringLiteral(
             "Answer GetBaoInfo 1\n"
             "Layout BoxPos%1%2\n"
             "Layout BoxTarget 512 384\n"
             "Layout PrizeDest 480 40 40 900 640 300 40 300\n"
             "Layout NoticeCentre 512 470\n"
             "Layout BoxAnim 50 %3\n"
             "Layout BoxSize 80 64\n"
             "Layout PrizeSize 48 48\n"
             "Picture BoxPicture chest 80 64\n"
             "Picture PrizePicture coin 48 48\n")
      .arg(lefts, tops)
      .arg(frames);
}

// A player's profile with gold, as command 20 brings it; byte 255 asks for no items.
inline QByteArray Profile(int seat, const QByteArray& account, double gold = 500, int noItems = 0) {
  QByteArray f = table_frames::UserRecord(
      seat, table_frames::Record(account, QString::fromLatin1(account), {}, gold));
  f[255] = static_cast<char>(noItems);
  return f;
}

class ItemTable {
 public:
  // `install`: the plug-in lies in plugin/tools/; `itemSwitch`: command-line field 14;
  // `screen`: a screen larger than the table gives the window its own title bar.
  explicit ItemTable(const QString& script = {}, bool install = true, int itemSwitch = 1,
                     QSize screen = {1024, 768})
      : t(screen.width(), screen.height()), c(*t.client) {
    QFile scriptFile(dir.filePath(QStringLiteral("items.script")));
    scriptFile.open(QIODevice::WriteOnly);
    scriptFile.write(script.toUtf8());
    scriptFile.close();
    previous_ = qgetenv("DUNMERE_ITEM_SCRIPT");
    qputenv("DUNMERE_ITEM_SCRIPT", scriptFile.fileName().toLocal8Bit());
    if (install) Install(DUNMERE_SCRIPTED_ITEM_PLUGIN);
    t.Serve(QStringLiteral(
        "accept within=5000\nexpect cmd=18 within=5000\nsend cmd=18 v3=1 echo=ABCD\n"));
    t.Start(t.DirectLine() + QStringLiteral("$0$$$0$$$%1$7$").arg(itemSwitch));
    t.TicksUntil([this] { return c.core.LoggedIn || t.server.Failed(); });
  }
  ~ItemTable() { qputenv("DUNMERE_ITEM_SCRIPT", previous_); }

  void Install(const QString& library) {
    const QString folder = c.sys.appDir + QStringLiteral("/plugin/tools");
    QDir().mkpath(folder);
    QFile::remove(folder + QStringLiteral("/ItemDll.so"));
    QFile::copy(library, folder + QStringLiteral("/ItemDll.so"));
    QFile::setPermissions(folder + QStringLiteral("/ItemDll.so"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                              QFile::ReadGroup | QFile::ReadOther);
  }

  void Deliver(const QByteArray& frame) { table_frames::Dispatch(c, frame); }
  // The own profile: the first profile of a table loads the plug-in.
  void Seat() { Deliver(Profile(15, "alice")); }

  // The plug-in's log: one line per call, the member and its arguments tab-separated.
  QStringList Calls() {
    const QString log = c.items.ItemPlugin->Invoke("Calls").Text();
    return log.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  QStringList CallsOf(const QString& member) {
    QStringList found;
    for (const QString& call : Calls())
      if (call.section(QLatin1Char('\t'), 0, 0) == member) found << call;
    return found;
  }
  void ClearCalls() { c.items.ItemPlugin->Invoke("ClearCalls"); }
  void Script(const QString& lines) {
    platform::Variant text = platform::Variant::String(lines);
    c.items.ItemPlugin->Invoke("Script", {&text});
  }

  QTemporaryDir dir;
  harness::TestClient t;
  harness::TestLobby lobby;
  Client& c;

 private:
  QByteArray previous_;
};

}  // namespace item_table
