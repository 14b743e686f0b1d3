// The yardstick of the web panes' memory: a bare window holding one Qt WebEngine view on
// the page named by the first argument.

#include <unistd.h>

#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

int main(int argc, char** argv) {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QApplication app(argc, argv);
  QWebEngineView view;
  view.resize(1024, 768);
  if (argc > 1) view.load(QUrl(QString::fromLocal8Bit(argv[1])));
  view.show();
  return QApplication::exec();
}
