/*
 * Wraps the host's table of C functions in small C++ views and generates the four exported C
 * functions that report the interface version and create, call and release one plug-in object. A
 * call enters through dm_item_invoke, which lays an Args and a Result over the caller's pointers
 * and passes both, with the member name, to the plug-in's Invoke. Exceptions from the constructor
 * or from Invoke become null or DM_FAILED, so that none crosses the C boundary. The plug-in class
 * must keep the host in an accessible member named host, because dm_item_invoke reads self.host.
 */
#pragma once
// What our own item plug-ins share: reading and filling the client's variants through the
// host's services, and the exported entry points around one C++ class per plug-in.

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/item_plugin_abi.h"

namespace item_plugin {

// A member's view of its argument list.
class Args {
 public:
  // The list is borrowed, not copied, so an Args must not be kept after the call. The bounds check
  // in At rests on argc alone, which must match the array.
  Args(const dm_host_api& host, dm_variant* const* args, int32_t argc)
      : host_(host), args_(args), argc_(argc) {}

  int32_t Count() const { return argc_; }
  // Gives null outside 0 to argc - 1: with two arguments, At(2) and At(-1) are both null. The
  // accessors below build on this, so an omitted argument reads as a default and a write to it is
  // dropped.
  dm_variant* At(int32_t i) const { return i >= 0 && i < argc_ ? args_[i] : nullptr; }
  dm_type Type(int32_t i) const { return At(i) ? host_.type_of(At(i)) : DM_MISSING; }
  // An absent argument and a real zero both read as 0; where the difference matters, ask Type,
  // which gives DM_MISSING for an absent one.
  double Number(int32_t i) const { return At(i) ? host_.get_double(At(i)) : 0; }
  std::string Text(int32_t i) const {
    if (!At(i)) return {};
    int64_t size = 0;
    const char* data = host_.get_data(At(i), &size);
    // The length comes from the host and not from a terminator, so zero bytes inside the data are
    // kept.
    return std::string(data ? data : "", static_cast<size_t>(size));
  }

  void SetBool(int32_t i, bool value) const {
    if (At(i)) host_.set_bool(At(i), value ? 1 : 0);
  }
  void SetInt16(int32_t i, int16_t value) const {
    if (At(i)) host_.set_int16(At(i), value);
  }
  void SetDouble(int32_t i, double value) const {
    if (At(i)) host_.set_double(At(i), value);
  }
  void SetData(int32_t i, dm_type type, std::string_view bytes) const {
    if (At(i)) host_.set_data(At(i), type, bytes.data(), static_cast<int64_t>(bytes.size()));
  }
  // A one-dimensional array of the numbers in `values`.
  template <class Numbers>
  void SetNumbers(int32_t i, dm_type type, const Numbers& values) const {
    // The array must exist before its elements are set, so a refusal by the host ends the call
    // here. For the values 3 and 5 the sizes passed are 2 and 0, then 3 goes to index 0 and 5 to
    // index 1.
    if (!At(i) || !host_.set_array(At(i), type, static_cast<int32_t>(values.size()), 0)) return;
    int32_t k = 0;
    for (double v : values) host_.set_number_at(At(i), k++, 0, v);
  }
  void SetStringAt(int32_t i, int32_t a, int32_t b, std::string_view text) const {
    if (At(i)) host_.set_string_at(At(i), a, b, text.data(), static_cast<int64_t>(text.size()));
  }
  bool MakeArray(int32_t i, dm_type type, int32_t n0, int32_t n1) const {
    // False means the argument is absent or the host made no array; check it before filling
    // elements.
    return At(i) && host_.set_array(At(i), type, n0, n1) != 0;
  }
  // The second index is fixed at 0, unlike in SetStringAt, which takes both.
  void SetNumberAt(int32_t i, int32_t a, double value) const {
    if (At(i)) host_.set_number_at(At(i), a, 0, value);
  }

  const dm_host_api& Host() const { return host_; }

 private:
  // Held by reference, so the host's table must outlive the view.
  const dm_host_api& host_;
  dm_variant* const* args_;
  int32_t argc_;
};

// The answer a member gives through the call's result variant.
class Result {
 public:
  Result(const dm_host_api& host, dm_variant* result) : host_(host), result_(result) {}
  void Bool(bool value) const {
    // A caller may pass no result variant; the answer is then dropped.
    if (result_) host_.set_bool(result_, value ? 1 : 0);
  }
  void Int16(int16_t value) const {
    if (result_) host_.set_int16(result_, value);
  }
  void Text(std::string_view text) const {
    if (result_) host_.set_data(result_, DM_STRING, text.data(), static_cast<int64_t>(text.size()));
  }

 private:
  const dm_host_api& host_;
  dm_variant* result_;
};

// dm_item_create compares the requested name with this one exactly, case included, and returns
// null for any other.
inline constexpr const char* ClassName = "ItemClient.ItemDll";

}  // namespace item_plugin

// Exports the interface around `PluginClass`, which has a constructor taking the host and
// `int32_t Invoke(std::string_view member, const Args&, const Result&)`.
#define DUNMERE_ITEM_PLUGIN(PluginClass)                                                 \
  extern "C" __attribute__((visibility("default"))) uint32_t dm_item_abi_version(void) { \
    return DM_ITEM_ABI_VERSION;                                                          \
  }                                                                                      \
  extern "C" __attribute__((visibility("default"))) void* dm_item_create(                \
      const char* class_name, const dm_host_api* host) {                                 \
    if (!class_name || !host || std::strcmp(class_name, item_plugin::ClassName) != 0 ||  \
        host->abi_version != DM_ITEM_ABI_VERSION)                                        \
      return nullptr;                                                                    \
    try {                                                                                \
      return std::make_unique<PluginClass>(*host).release();                             \
    } catch (...) {                                                                      \
      return nullptr;                                                                    \
    }                                                                                    \
  }                                                                                      \
  extern "C" __attribute__((visibility("default"))) int32_t dm_item_invoke(              \
      void* object, const char* member, dm_variant* const* args, int32_t argc,           \
      dm_variant* result) {                                                              \
    if (!object || !member) return DM_FAILED;                                            \
    auto& self = *static_cast<PluginClass*>(object);                                     \
    try {                                                                                \
      return self.Invoke(member, item_plugin::Args(self.host, args, argc),               \
                         item_plugin::Result(self.host, result));                        \
    } catch (...) {                                                                      \
      return DM_FAILED;                                                                  \
    }                                                                                    \
  }                                                                                      \
  extern "C" __attribute__((visibility("default"))) void dm_item_release(void* object) { \
    std::unique_ptr<PluginClass> owned(static_cast<PluginClass*>(object));               \
  }
