/*
 * Loads a plug-in library after checking its file, creates objects in it and calls their members
 * by name with variant arguments. The plug-in sees a variant only as an opaque pointer and reads
 * or fills it through a table of host functions, which lead back to the same Variant methods that
 * the program uses, so type checks and size limits hold on both sides. An object shares ownership
 * of its library, so the library's function pointers stay usable until the object has been
 * released. Failed loads give a null pointer with a reason, failed calls a RuntimeError.
 */
#include "platform/item_plugin.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime_error.h"

namespace platform {

namespace {

constexpr int ErrUnknownMember = 438;
constexpr int ErrCallFailed = 440;

bool IsArrayType(Variant::Type t) {
  return t == Variant::Type::Int16Array || t == Variant::Type::Int32Array ||
         t == Variant::Type::DoubleArray || t == Variant::Type::StringArray;
}

// A number as a value of `t`: truncated and cut to the type's range; NaN is 0.
double Fit(Variant::Type t, double value) {
  // NaN has to go first: clamp would let it through, and converting it to an integer is undefined.
  if (std::isnan(value)) return 0;
  switch (t) {
    case Variant::Type::Bool:
      return value != 0 ? 1 : 0;
    case Variant::Type::Int16:
    case Variant::Type::Int16Array:
      // Truncation is toward zero and comes before the cut: -1.9 gives -1, and 40000.7 gives 40000
      // and then 32767.
      return std::clamp(std::trunc(value), -32768.0, 32767.0);
    case Variant::Type::Int32:
    case Variant::Type::Int32Array:
      return std::clamp(std::trunc(value), -2147483648.0, 2147483647.0);
    default:
      return value;
  }
}

// Utf8At returns a reference, so its answer for a missing element needs an object that outlives
// the call.
const QByteArray& EmptyBytes() {
  static const QByteArray empty;
  return empty;
}

// The host's side of the C interface: a dm_variant is a Variant of the client.
Variant& V(dm_variant* v) { return *reinterpret_cast<Variant*>(v); }
const Variant& V(const dm_variant* v) { return *reinterpret_cast<const Variant*>(v); }
dm_variant* C(Variant* v) { return reinterpret_cast<dm_variant*>(v); }

// The pointer leads into the variant's own storage, without a copy, so changing the variant may
// invalidate it. QByteArray ends its data with a NUL that the size does not count.
const char* DataOf(const QByteArray& bytes, int64_t* size) {
  if (size) *size = bytes.size();
  return bytes.constData();
}

// The entries are matched to the fields of dm_host_api by position alone, so their order must
// follow that struct. Type numbers from the plug-in are cast unchecked here; the Variant setters
// ignore those they do not accept.
const dm_host_api HostApi = {
    DM_ITEM_ABI_VERSION,
    [](const dm_variant* v) { return static_cast<dm_type>(V(v).type()); },
    [](const dm_variant* v) { return V(v).Integer(); },
    [](const dm_variant* v) { return V(v).Number(); },
    [](const dm_variant* v, int64_t* size) { return DataOf(V(v).Data(), size); },
    [](const dm_variant* v) { return V(v).Handle(); },
    [](const dm_variant* v, int32_t dim) { return static_cast<int32_t>(V(v).Count(dim)); },
    [](const dm_variant* v, int32_t i, int32_t j) { return V(v).NumberAt(i, j); },
    [](const dm_variant* v, int32_t i, int32_t j, int64_t* size) {
      return DataOf(V(v).Utf8At(i, j), size);
    },
    [](dm_variant* v) { V(v).SetMissing(); },
    [](dm_variant* v, int32_t value) { V(v).SetScalar(Variant::Type::Bool, value); },
    [](dm_variant* v, int16_t value) { V(v).SetScalar(Variant::Type::Int16, value); },
    [](dm_variant* v, int32_t value) { V(v).SetScalar(Variant::Type::Int32, value); },
    [](dm_variant* v, double value) { V(v).SetScalar(Variant::Type::Double, value); },
    [](dm_variant* v, dm_type type, const void* data, int64_t size) {
      // Tested before the copy is made: QByteArray takes a negative size as a request to measure
      // the text up to its NUL. A refused call leaves the variant as it was; size 0 with a null
      // pointer is allowed and stores empty data.
      if (size < 0 || size > Variant::MaxBytes || (size > 0 && !data)) return;
      V(v).SetData(static_cast<Variant::Type>(type),
                   QByteArray(static_cast<const char*>(data), static_cast<qsizetype>(size)));
    },
    [](dm_variant* v, dm_type type, void* handle) {
      V(v).SetHandle(static_cast<Variant::Type>(type), handle);
    },
    [](dm_variant* v, dm_type type, int32_t n0, int32_t n1) {
      return static_cast<int32_t>(V(v).MakeArray(static_cast<Variant::Type>(type), n0, n1));
    },
    [](dm_variant* v, int32_t i, int32_t j, double value) { V(v).SetNumberAt(i, j, value); },
    [](dm_variant* v, int32_t i, int32_t j, const char* utf8, int64_t size) {
      if (size < 0 || size > Variant::MaxBytes || (size > 0 && !utf8)) return;
      V(v).SetStringAt(i, j, QByteArray(utf8, static_cast<qsizetype>(size)));
    },
};

}  // namespace

Variant Variant::Bool(bool value) {
  Variant v;
  v.SetScalar(Type::Bool, value ? 1 : 0);
  return v;
}

Variant Variant::Int16(int16_t value) {
  Variant v;
  v.SetScalar(Type::Int16, value);
  return v;
}

Variant Variant::Int32(int32_t value) {
  Variant v;
  v.SetScalar(Type::Int32, value);
  return v;
}

Variant Variant::Double(double value) {
  Variant v;
  v.SetScalar(Type::Double, value);
  return v;
}

// Text whose UTF-8 form is longer than MaxBytes is refused by SetData, which leaves the result
// Missing.
Variant Variant::String(const QString& text) {
  Variant v;
  v.SetData(Type::String, text.toUtf8());
  return v;
}

Variant Variant::Bytes(const QByteArray& bytes) {
  Variant v;
  v.SetData(Type::Bytes, bytes);
  return v;
}

Variant Variant::Picture(const QByteArray& fileBytes) {
  Variant v;
  v.SetData(Type::Picture, fileBytes);
  return v;
}

// A type other than Window or Object gives a Missing variant, and the pointer is dropped.
Variant Variant::Handle(Type type, void* handle) {
  Variant v;
  v.SetHandle(type, handle);
  return v;
}

Variant Variant::Array(Type type, int n0, int n1) {
  Variant v;
  v.MakeArray(type, n0, n1);
  return v;
}

bool Variant::IsArray() const { return IsArrayType(type_); }

int64_t Variant::Integer() const {
  switch (type_) {
    case Type::Bool:
    case Type::Int16:
    case Type::Int32:
      return integer_;
    case Type::Double:
      // A Double is cut to the 32-bit range although the result has 64 bits: 3e9 gives 2147483647.
      return static_cast<int64_t>(Fit(Type::Int32, double_));
    default:
      return 0;
  }
}

double Variant::Number() const {
  if (type_ == Type::Double) return double_;
  return static_cast<double>(Integer());
}

QString Variant::Text() const {
  return type_ == Type::String ? QString::fromUtf8(data_) : QString();
}

int Variant::Count(int dim) const {
  // The cast cannot overflow, as SetData admits no more than MaxBytes.
  if (type_ == Type::Bytes) return dim == 0 ? static_cast<int>(data_.size()) : 0;
  if (!IsArray()) return 0;
  return dim == 0 ? n0_ : dim == 1 ? n1_ : 0;
}

// Turns a pair of indices into a position in the one vector that holds the elements, row by row.
// In a 3 x 4 array (2, 1) is 2 * 4 + 1 = 9. A one-dimensional array has n1_ = 0 and accepts only j
// = 0.
int Variant::Flat(int i, int j) const {
  if (!IsArray() || i < 0 || i >= n0_) return -1;
  if (n1_ == 0) return j == 0 ? i : -1;
  if (j < 0 || j >= n1_) return -1;
  return i * n1_ + j;
}

double Variant::NumberAt(int i, int j) const {
  const int at = Flat(i, j);
  // The type test matters as much as the index: a StringArray has valid positions but an empty
  // numbers_.
  return at < 0 || type_ == Type::StringArray ? 0 : numbers_[at];
}

const QByteArray& Variant::Utf8At(int i, int j) const {
  const int at = Flat(i, j);
  return at < 0 || type_ != Type::StringArray ? EmptyBytes() : strings_[at];
}

QString Variant::StringAt(int i, int j) const { return QString::fromUtf8(Utf8At(i, j)); }

// An unsuitable type changes nothing. Otherwise the whole variant is reset first, so that no
// array, text or handle of its former type remains beside the new number.
void Variant::SetScalar(Type type, double value) {
  if (type != Type::Bool && type != Type::Int16 && type != Type::Int32 && type != Type::Double)
    return;
  *this = Variant();
  type_ = type;
  if (type == Type::Double)
    double_ = value;
  else
    integer_ = static_cast<int64_t>(Fit(type, value));
}

// The bytes come by value, so a caller may pass this variant's own data: the parameter still holds
// it after the reset.
void Variant::SetData(Type type, QByteArray bytes) {
  if (type != Type::String && type != Type::Bytes && type != Type::Picture) return;
  if (bytes.size() > MaxBytes) return;
  *this = Variant();
  type_ = type;
  data_ = std::move(bytes);
}

// Only the pointer is stored; the variant never frees what it points to.
void Variant::SetHandle(Type type, void* handle) {
  if (type != Type::Window && type != Type::Object) return;
  *this = Variant();
  type_ = type;
  handle_ = handle;
}

bool Variant::MakeArray(Type type, int64_t n0, int64_t n1) {
  if (!IsArrayType(type) || n0 < 0 || n1 < 0) return false;
  // n1 = 0 means one dimension, not an empty array, so the total is then n0 alone.
  const int64_t total = n1 == 0 ? n0 : n0 * n1;
  // 2048 x 512 is exactly MaxElements and passes; 2048 x 513 does not. Each size is also tested
  // alone, because 0 x n1 has a total of 0 however large n1 is, and n1 must still fit an int.
  if (n0 > MaxElements || n1 > MaxElements || total > MaxElements) return false;
  *this = Variant();
  type_ = type;
  n0_ = static_cast<int>(n0);
  n1_ = static_cast<int>(n1);
  if (type == Type::StringArray)
    strings_.assign(static_cast<size_t>(total), QByteArray());
  else
    numbers_.assign(static_cast<size_t>(total), 0.0);
  return true;
}

void Variant::SetNumberAt(int i, int j, double value) {
  const int at = Flat(i, j);
  // The value is fitted to the element type, so 70000 written to an Int16Array is stored as 32767.
  if (at >= 0 && type_ != Type::StringArray) numbers_[at] = Fit(type_, value);
}

void Variant::SetStringAt(int i, int j, QByteArray utf8) {
  const int at = Flat(i, j);
  if (at >= 0 && type_ == Type::StringArray) strings_[at] = std::move(utf8);
}

ItemPluginObject::ItemPluginObject(std::shared_ptr<ItemPluginLibrary> library, void* object)
    : library_(std::move(library)), object_(object) {}

// The body runs before library_ is destroyed, so the library is still held while it releases its
// object.
ItemPluginObject::~ItemPluginObject() { library_->release_(object_); }

// Passes pointers to the caller's variants, so what the member sets is seen by the caller
// directly, even when the call then ends in an exception. A result filled before a failure is
// lost.
Variant ItemPluginObject::Invoke(const char* member, std::initializer_list<Variant*> args) {
  // The arguments travel as one array of the caller's own variants.
  dm_variant* list[16];
  int32_t argc = 0;
  for (Variant* a : args) {
    // Sixteen arguments fit; a seventeenth throws before the plug-in is called.
    if (argc == static_cast<int32_t>(std::size(list)))
      throw RuntimeError(ErrCallFailed, QStringLiteral("Too many arguments"));
    list[argc++] = C(a);
  }
  Variant result;
  const int32_t rc = library_->invoke_(object_, member, list, argc, C(&result));
  if (rc == DM_UNKNOWN_MEMBER)
    throw RuntimeError(ErrUnknownMember,
                       QStringLiteral("Object doesn't support this property or method"));
  if (rc != DM_OK) throw RuntimeError(ErrCallFailed, QStringLiteral("Automation error"));
  return result;
}

std::shared_ptr<ItemPluginLibrary> ItemPluginLibrary::Load(const QString& path, QString* error) {
  // The null pointer returned here converts to an empty shared_ptr, so each failure is a single
  // return. A caller that wants no reason passes no error string.
  const auto fail = [error](const QString& why) {
    if (error) *error = why;
    return nullptr;
  };
  const QByteArray native = path.toLocal8Bit();
  // The checks are made on the file that is then loaded, through its open descriptor, so
  // that nothing can be swapped in between.
  const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return fail(QStringLiteral("cannot open the library"));
  struct stat st {};
  const bool statted = ::fstat(fd, &st) == 0;
  if (!statted || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(QStringLiteral("not a regular file"));
  }
  if (st.st_uid != ::getuid() && st.st_uid != 0) {
    ::close(fd);
    return fail(QStringLiteral("owned by another user"));
  }
  if (st.st_mode & S_IWOTH) {
    ::close(fd);
    return fail(QStringLiteral("writable by others"));
  }
  // The loader knows objects by name: a descriptor's name that an earlier library was
  // loaded by would give that library back, so a copy of the descriptor under a fresh
  // number is taken instead.
  std::vector<int> copies;
  // This name leads to the file already open as fd, whatever the path now refers to, so fd must
  // stay open until dlopen is done.
  QByteArray viaFd = "/proc/self/fd/" + QByteArray::number(fd);
  for (int tries = 0; tries < 64; ++tries) {
    // RTLD_NOLOAD only asks whether the loader has the object. A hit still counts as a reference,
    // which the dlclose below gives back once the name has been compared.
    void* earlier = ::dlopen(viaFd.constData(), RTLD_NOW | RTLD_NOLOAD);
    if (!earlier) break;
    // Found by its name, it is another library; found as the same file, it is this one.
    struct link_map* map = nullptr;
    const bool byName =
        ::dlinfo(earlier, RTLD_DI_LINKMAP, &map) == 0 && map && viaFd == map->l_name;
    ::dlclose(earlier);
    if (!byName) break;
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) break;
    // The copies stay open so that their numbers stay taken. If descriptor 5 and its copy 6 both
    // bear names of earlier libraries, the next copy must get another number.
    copies.push_back(copy);
    viaFd = "/proc/self/fd/" + QByteArray::number(copy);
  }
  // The library stays mapped once loaded: nothing it registered (exit handlers, coverage
  // counters, cached pictures' clean-up) can point into unmapped code after a release.
  void* handle = ::dlopen(viaFd.constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  for (int copy : copies) ::close(copy);
  ::close(fd);
  if (!handle) return fail(QString::fromLocal8Bit(::dlerror()));

  // From here the library object owns the handle, so the failing returns below close it too.
  std::shared_ptr<ItemPluginLibrary> library(new ItemPluginLibrary(handle));
  const auto version =
      reinterpret_cast<dm_item_abi_version_fn>(::dlsym(handle, DM_ITEM_ABI_VERSION_SYMBOL));
  library->create_ = reinterpret_cast<dm_item_create_fn>(::dlsym(handle, DM_ITEM_CREATE_SYMBOL));
  library->invoke_ = reinterpret_cast<dm_item_invoke_fn>(::dlsym(handle, DM_ITEM_INVOKE_SYMBOL));
  library->release_ = reinterpret_cast<dm_item_release_fn>(::dlsym(handle, DM_ITEM_RELEASE_SYMBOL));
  if (!version || !library->create_ || !library->invoke_ || !library->release_)
    return fail(QStringLiteral("the library lacks the item interface"));
  // The version is compared before any object is created, as the host table's layout is only
  // agreed for equal versions.
  if (version() != DM_ITEM_ABI_VERSION)
    return fail(QStringLiteral("the library speaks another version of the item interface"));
  return library;
}

// Gives back the loader's reference; the code stays mapped because of RTLD_NODELETE.
ItemPluginLibrary::~ItemPluginLibrary() { ::dlclose(handle_); }

// Takes the shared pointer rather than being a plain member, so that the new object can keep the
// library alive. HostApi is static and so outlasts the objects that receive its address.
std::unique_ptr<ItemPluginObject> ItemPluginLibrary::Create(
    const std::shared_ptr<ItemPluginLibrary>& library, const QString& className) {
  void* object = library->create_(className.toUtf8().constData(), &HostApi);
  if (!object) return nullptr;
  return std::make_unique<ItemPluginObject>(library, object);
}

}  // namespace platform
