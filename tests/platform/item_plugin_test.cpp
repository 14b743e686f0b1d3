// Loading an item plug-in library and calling its members through the C interface.

#include "platform/item_plugin.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/runtime_error.h"

namespace {

using platform::ItemPluginLibrary;
using platform::Variant;

// Puts the plug-in under a name and mode of the test's choosing and returns its path. QFile::copy
// does not overwrite, so each name must be new in its folder.
QString Copy(const QTemporaryDir& dir, const QString& name, QFile::Permissions mode) {
  const QString path = dir.filePath(name);
  QFile::copy(QStringLiteral(DUNMERE_NONE_ITEM_PLUGIN), path);
  QFile::setPermissions(path, mode);
  return path;
}

TEST(ItemPluginLibrary, OnlyAPrivateRegularLibraryWithTheInterfaceIsLoaded) {
  QTemporaryDir dir;
  const auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  const QString good =
      Copy(dir, QStringLiteral("good.so"), owner | QFile::ReadGroup | QFile::ReadOther);
  // Differs from the good copy in its permissions, not its contents: others may write to it.
  const QString shared = Copy(dir, QStringLiteral("shared.so"), owner | QFile::WriteOther);
  // The link leads to the copy that loads, so its refusal comes from being a link and not from
  // what it points to.
  QFile::link(good, dir.filePath(QStringLiteral("link.so")));
  QFile text(dir.filePath(QStringLiteral("text.so")));
  text.open(QIODevice::WriteOnly);
  text.write("not a library");
  text.close();
  struct Case {
    QString path;
    bool loads;
  };
  // Of these seven paths the first alone loads. The others are a file writable by others, a link,
  // plain text, a missing file, a path in the build folder and a directory.
  for (const Case& k :
       {Case{good, true}, Case{shared, false}, Case{dir.filePath(QStringLiteral("link.so")), false},
        Case{text.fileName(), false}, Case{dir.filePath(QStringLiteral("missing.so")), false},
        Case{QStringLiteral(DUNMERE_BUILD_DIR "/dunmere-table"), false}, Case{dir.path(), false}}) {
    QString why;
    EXPECT_EQ(ItemPluginLibrary::Load(k.path, &why) != nullptr, k.loads) << k.path.toStdString();
    // The reason is filled in exactly when loading fails, so a caller can show it without a second
    // check.
    EXPECT_EQ(why.isEmpty(), k.loads) << why.toStdString();
  }
}

TEST(ItemPluginLibrary, MembersAreCalledByNameAndFillTheirArguments) {
  QTemporaryDir dir;
  const auto library = ItemPluginLibrary::Load(
      Copy(dir, QStringLiteral("ItemDll.so"), QFile::ReadOwner | QFile::ExeOwner));
  ASSERT_TRUE(library);
  // An unknown class name gives null rather than an exception, unlike an unknown member below.
  EXPECT_EQ(ItemPluginLibrary::Create(library, QStringLiteral("Other.Class")), nullptr);
  auto object = ItemPluginLibrary::Create(library, QStringLiteral("ItemClient.ItemDll"));
  ASSERT_TRUE(object);
  EXPECT_EQ(object->Invoke("Initdll").Integer(), 1);
  EXPECT_EQ(object->Invoke("CheckSendBuff").type(), Variant::Type::Int16);
  Variant picture, text = Variant::String(QStringLiteral("old")), frame, type = Variant::Int16(5),
                   rect, style;
  // The arguments go in by address so that the member can write to them: text goes from "old" to
  // empty and type from 5 to -1.
  object->Invoke("GetSendBuff", {&picture, &text, &frame, &type, &rect, &style});
  EXPECT_EQ(text.Text(), QString());
  EXPECT_EQ(type.Integer(), -1);
  try {
    object->Invoke("Nothing");
    // Reached when Invoke() does not throw; without it the test would pass silently in that case.
    FAIL() << "an unknown member is a run-time error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.Number(), 438);
  }
}

TEST(ItemPluginLibrary, EachFileLoadedIsItsOwnLibrary) {
  // Loaded one after another through descriptors that may reuse a number, two different
  // libraries must not be taken for one another.
  QTemporaryDir dir;
  // Read permission for the owner is enough to load; the execute bit is not needed.
  const auto none = ItemPluginLibrary::Load(Copy(dir, QStringLiteral("a.so"), QFile::ReadOwner));
  const QString scriptedPath = dir.filePath(QStringLiteral("b.so"));
  QFile::copy(QStringLiteral(DUNMERE_SCRIPTED_ITEM_PLUGIN), scriptedPath);
  const auto scripted = ItemPluginLibrary::Load(scriptedPath);
  ASSERT_TRUE(none && scripted);
  auto a = ItemPluginLibrary::Create(none, QStringLiteral("ItemClient.ItemDll"));
  auto b = ItemPluginLibrary::Create(scripted, QStringLiteral("ItemClient.ItemDll"));
  // Both libraries answer to the same class name, so a member that one has and the other lacks
  // tells them apart. Were the second load handed the first library, b would throw too.
  EXPECT_THROW(a->Invoke("Calls"), platform::RuntimeError);
  EXPECT_NO_THROW(b->Invoke("Calls"));
}

TEST(ItemPluginVariant, ArraysAreBoundedAndElementsOutOfRangeIgnored) {
  Variant v;
  // One element over the limit is refused.
  EXPECT_FALSE(v.MakeArray(Variant::Type::Int32Array, Variant::MaxElements + 1, 0));
  // The two dimensions multiply, here to 16,777,216 elements.
  EXPECT_FALSE(v.MakeArray(Variant::Type::Int32Array, 4096, 4096));
  // String is not an array type, so even a small size is refused.
  EXPECT_FALSE(v.MakeArray(Variant::Type::String, 4, 0));
  ASSERT_TRUE(v.MakeArray(Variant::Type::Int16Array, 2, 4));
  // Too large for 16 bits, the number is held at 32767; plain truncation would leave 70000 - 65536
  // = 4464.
  v.SetNumberAt(1, 3, 70000);
  // In a 2 by 4 array the indices run from 0 to 1 and from 0 to 3, so this write and the next are
  // each one past the end and must change nothing.
  v.SetNumberAt(2, 0, 5);
  v.SetNumberAt(0, 4, 5);
  EXPECT_EQ(v.NumberAt(1, 3), 32767);
  // Reading out of range gives 0 as well.
  EXPECT_EQ(v.NumberAt(2, 0), 0);
  EXPECT_EQ(v.Count(0), 2);
  EXPECT_EQ(v.Count(1), 4);
  // Asking a number array for a string gives an empty one.
  EXPECT_EQ(v.StringAt(0, 0), QString());
}

}  // namespace
