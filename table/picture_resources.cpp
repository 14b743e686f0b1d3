#include "table/picture_resources.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>

#include "app/client.h"
#include "platform/resources.h"

namespace table {
namespace {

template <std::size_t N, typename IdOf>
void Fill(std::array<QString, N>& table, IdOf idOf) {
  for (std::size_t k = 0; k < N; ++k) table[k] = QString::number(idOf(static_cast<int>(k)));
}

template <std::size_t N>
void FillFrom(std::array<QString, N>& table, int firstId) {
  Fill(table, [firstId](int k) { return firstId + k; });
}

// Names that are taken (by an earlier file or anything planted there) are skipped; this
// many in a row means something other than chance is at work.
constexpr int NameAttempts = 16;

enum class Created { Yes, FolderUnusable };

// A picture file that lives only for one load: created new (never through an existing
// file or link), readable by the user alone, and removed when the load is done.
class TemporaryPictureFile {
 public:
  TemporaryPictureFile() = default;
  TemporaryPictureFile(const TemporaryPictureFile&) = delete;
  TemporaryPictureFile& operator=(const TemporaryPictureFile&) = delete;
  ~TemporaryPictureFile() {
    if (!path_.isEmpty()) ::unlink(QFile::encodeName(path_).constData());
  }

  // Creates the file in `folder` with the name of the tick count, a random number and
  // ".gif", and writes `bytes` to it.
  Created Create(Client& c, const QString& folder, const QByteArray& bytes) {
    if (folder.isEmpty()) return Created::FolderUnusable;
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
      const QString path = folder + u'/' + QString::number(c.sys.clock.GetTickCount()) +
                           QString::number(c.sys.random.Rnd()) + QStringLiteral(".gif");
      const QByteArray native = QFile::encodeName(path);
      const int fd =
          ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (fd < 0) {
        if (errno == EEXIST) continue;
        return Created::FolderUnusable;
      }
      path_ = path;
      const bool written = WriteAll(fd, bytes);
      const bool closed = ::close(fd) == 0;
      return written && closed ? Created::Yes : Created::FolderUnusable;
    }
    return Created::FolderUnusable;
  }

  const QString& Path() const { return path_; }

 private:
  static bool WriteAll(int fd, const QByteArray& bytes) {
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
      const ssize_t n = ::write(fd, next, static_cast<size_t>(left));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      next += n;
      left -= n;
    }
    return true;
  }

  QString path_;
};

}  // namespace

void BuildResourceIdTables(Client& c) {
  State& t = c.table;
  // The small screen's toolbar set starts at 381; the send button keeps its pictures.
  const bool smallToolbar = t.ScaleX != 1.0;
  Fill(t.ButtonGifIds,
       [smallToolbar](int k) { return smallToolbar && k >= 2 ? 379 + k : 101 + k; });
  FillFrom(t.MiscGifIds, 123);
  FillFrom(t.TileGifIds, 201);
  FillFrom(t.OperationGifIds, 141);
  FillFrom(t.DiceGifIds, 161);
  FillFrom(t.ClaimWordGifIds, 183);
  Fill(t.AvatarGifIds, [](int k) { return k < 10 ? 191 + k : 391 + k; });
  FillFrom(t.DialogButtonGifIds, 130);
  FillFrom(t.CompassGifIds, 126);
  FillFrom(t.BetButtonGifIds, 450);
  FillFrom(t.BetBalloonGifIds, 420);
  FillFrom(t.SmallDiceGifIds, 600);
}

bool LoadGifResource(Client& c, int id, QStringView resType, platform::PictureTarget& target) {
  const std::optional<QByteArray> bytes = platform::LoadResData(id, resType);
  if (!bytes) return false;
  // A picture is decoded once: the table repaints its tiles many times a hand.
  auto& loaded = c.table.LoadedPictures;
  if (const auto found = loaded.find(id); found != loaded.end()) {
    target.SetPicture(found->second);
    return true;
  }
  // The program's folder first; where it cannot be written, the user's temporary folder.
  for (int attempt = 0; attempt < 2; ++attempt) {
    TemporaryPictureFile file;
    if (file.Create(c, attempt == 0 ? c.sys.appDir : QDir::tempPath(), *bytes) != Created::Yes)
      continue;
    // The picture is sized and checked from its header here and decoded when first shown;
    // pixel data found damaged only then shows nothing (the table's own pictures all decode).
    const std::optional<platform::Picture> picture = platform::LoadPicture(file.Path());
    if (!picture) return false;
    loaded.emplace(id, *picture);
    target.SetPicture(*picture);
    return true;
  }
  return false;
}

}  // namespace table
