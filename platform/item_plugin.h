#pragma once
// The item plug-in as the program sees it: a shared library loaded at run time, one object
// created from it by class name, members called late-bound by name with variant arguments
// that the members may fill. The C interface beneath is platform/item_plugin_abi.h.

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/item_plugin_abi.h"

namespace platform {

// A value as plug-in members take and give it: empty (an omitted argument), a scalar, a
// text, bytes, a picture's file bytes, a handle, or an array of one or two dimensions.
class Variant {
 public:
  enum class Type {
    Missing = DM_MISSING,
    Bool = DM_BOOL,
    Int16 = DM_INT16,
    Int32 = DM_INT32,
    Double = DM_DOUBLE,
    String = DM_STRING,
    Bytes = DM_BYTES,
    Int16Array = DM_INT16_ARRAY,
    Int32Array = DM_INT32_ARRAY,
    DoubleArray = DM_DOUBLE_ARRAY,
    StringArray = DM_STRING_ARRAY,
    Picture = DM_PICTURE,
    Window = DM_WINDOW,
    Object = DM_OBJECT,
  };
  // The most elements or bytes one value may hold, so that a plug-in cannot make the
  // client allocate without bound.
  static constexpr int64_t MaxElements = 1 << 20;
  static constexpr int64_t MaxBytes = 16 << 20;

  Variant() = default;
  static Variant Bool(bool value);
  static Variant Int16(int16_t value);
  static Variant Int32(int32_t value);
  static Variant Double(double value);
  static Variant String(const QString& text);
  static Variant Bytes(const QByteArray& bytes);
  static Variant Picture(const QByteArray& fileBytes);
  static Variant Handle(Type type, void* handle);
  // An array of n0 (x n1) zero or empty elements; an empty Variant when not allowed.
  static Variant Array(Type type, int n0, int n1 = 0);

  Type type() const { return type_; }
  bool IsArray() const;
  // Boolean, 16-bit and 32-bit values; Doubles truncated; 0 otherwise.
  int64_t Integer() const;
  double Number() const;
  // A String's text; empty otherwise.
  QString Text() const;
  // The bytes of Bytes, a Picture or a String (UTF-8).
  const QByteArray& Data() const { return data_; }
  void* Handle() const { return handle_; }
  // Elements in dimension 0 or 1 of an array; bytes of Bytes in dimension 0.
  int Count(int dim = 0) const;
  double NumberAt(int i, int j = 0) const;
  QString StringAt(int i, int j = 0) const;
  const QByteArray& Utf8At(int i, int j = 0) const;

  void SetMissing() { *this = Variant(); }
  // type: Bool, Int16, Int32 or Double; the value is cut to the type's range.
  void SetScalar(Type type, double value);
  // type: String (UTF-8), Bytes or Picture.
  void SetData(Type type, QByteArray bytes);
  // type: Window or Object.
  void SetHandle(Type type, void* handle);
  bool MakeArray(Type type, int64_t n0, int64_t n1);
  void SetNumberAt(int i, int j, double value);
  void SetStringAt(int i, int j, QByteArray utf8);

 private:
  int Flat(int i, int j) const;  // -1 when out of range

  Type type_ = Type::Missing;
  int64_t integer_ = 0;
  double double_ = 0;
  QByteArray data_;
  void* handle_ = nullptr;
  int n0_ = 0;
  int n1_ = 0;
  std::vector<double> numbers_;
  std::vector<QByteArray> strings_;
};

class ItemPluginLibrary;

// One object of a plug-in. Members run on the calling thread.
class ItemPluginObject {
 public:
  ItemPluginObject(std::shared_ptr<ItemPluginLibrary> library, void* object);
  ~ItemPluginObject();
  ItemPluginObject(const ItemPluginObject&) = delete;
  ItemPluginObject& operator=(const ItemPluginObject&) = delete;

  // Calls `member`; it may change the arguments. An unknown member is run-time error 438,
  // a failed call error 440.
  Variant Invoke(const char* member, std::initializer_list<Variant*> args = {});
  // The object as an argument of its own members.
  Variant Self() const { return Variant::Handle(Variant::Type::Object, object_); }

 private:
  std::shared_ptr<ItemPluginLibrary> library_;
  void* object_;
};

class ItemPluginLibrary {
 public:
  // Loads the library at `path` only when it is a regular file (not a link) owned by this
  // user or by root that nobody else may write, and it exports the interface of this
  // version; otherwise nullptr, with the reason in `error`.
  static std::shared_ptr<ItemPluginLibrary> Load(const QString& path, QString* error = nullptr);
  ~ItemPluginLibrary();
  ItemPluginLibrary(const ItemPluginLibrary&) = delete;
  ItemPluginLibrary& operator=(const ItemPluginLibrary&) = delete;

  // An object of class `className`; nullptr when the library has no such class.
  static std::unique_ptr<ItemPluginObject> Create(const std::shared_ptr<ItemPluginLibrary>& library,
                                                  const QString& className);

 private:
  friend class ItemPluginObject;
  explicit ItemPluginLibrary(void* handle) : handle_(handle) {}

  void* handle_;
  dm_item_create_fn create_ = nullptr;
  dm_item_invoke_fn invoke_ = nullptr;
  dm_item_release_fn release_ = nullptr;
};

}  // namespace platform
