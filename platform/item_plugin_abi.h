#ifndef DUNMERE_ITEM_PLUGIN_ABI_H
#define DUNMERE_ITEM_PLUGIN_ABI_H
/*
 * The C interface between the table client and an item plug-in.
 *
 * An item plug-in is a shared library that the client loads at run time from
 * "plugin/tools/ItemDll.so" in the program's own folder. It exports the four functions
 * declared at the end of this header. The client creates one object by class name
 * ("ItemClient.ItemDll"), calls its members by name with a list of arguments, and releases
 * it. Every call is made on the client's window thread; a plug-in must not call back from
 * another thread.
 *
 * Arguments and results are variants owned by the client. A member reads its arguments
 * and, since members fill the caller's variables, may change any of them through the
 * host's setters; a plug-in never frees or keeps a variant, and a pointer the host hands
 * out stays valid only until the variant is changed or the call returns.
 *
 * Texts are UTF-8. Arrays have one or two dimensions; an array's element count in a
 * dimension is what the caller's "upper bound + 1" is. An array of no elements is an
 * erased array.
 */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define DM_ITEM_ABI_VERSION 1u

typedef enum dm_type {
  DM_MISSING = 0, /* an omitted argument, or nothing */
  DM_BOOL = 1,    /* 0 or 1 */
  DM_INT16 = 2,
  DM_INT32 = 3,
  DM_DOUBLE = 4,
  DM_STRING = 5,      /* UTF-8 text */
  DM_BYTES = 6,       /* an array of bytes */
  DM_INT16_ARRAY = 7, /* arrays: one or two dimensions */
  DM_INT32_ARRAY = 8,
  DM_DOUBLE_ARRAY = 9,
  DM_STRING_ARRAY = 10,
  DM_PICTURE = 11, /* the bytes of an image file (GIF, PNG, BMP, PPM); empty = no picture */
  DM_WINDOW = 12,  /* the client's main window, an opaque handle */
  DM_OBJECT = 13   /* a plug-in object, as dm_item_create returned it */
} dm_type;

typedef struct dm_variant dm_variant; /* opaque: owned by the client */

/* The services through which a plug-in reads and fills variants. Every getter answers 0,
 * NULL or an empty text for a variant of another type or an element out of range; every
 * setter ignores arguments out of range. */
typedef struct dm_host_api {
  uint32_t abi_version;
  dm_type (*type_of)(const dm_variant* v);
  /* Boolean, 16-bit and 32-bit values; a Double is truncated. */
  int64_t (*get_integer)(const dm_variant* v);
  double (*get_double)(const dm_variant* v);
  /* String (NUL-terminated as well), Bytes or Picture; *size gets the byte count. */
  const char* (*get_data)(const dm_variant* v, int64_t* size);
  /* Window or Object. */
  void* (*get_handle)(const dm_variant* v);
  /* Elements of an array in dimension 0 or 1 (0 for the second of a one-dimensional
   * array); the byte count of Bytes in dimension 0. */
  int32_t (*get_count)(const dm_variant* v, int32_t dim);
  double (*get_number_at)(const dm_variant* v, int32_t i, int32_t j);
  const char* (*get_string_at)(const dm_variant* v, int32_t i, int32_t j, int64_t* size);

  void (*set_missing)(dm_variant* v);
  void (*set_bool)(dm_variant* v, int32_t value);
  void (*set_int16)(dm_variant* v, int16_t value);
  void (*set_int32)(dm_variant* v, int32_t value);
  void (*set_double)(dm_variant* v, double value);
  /* type: DM_STRING, DM_BYTES or DM_PICTURE. */
  void (*set_data)(dm_variant* v, dm_type type, const void* data, int64_t size);
  /* type: DM_WINDOW or DM_OBJECT. */
  void (*set_handle)(dm_variant* v, dm_type type, void* handle);
  /* Makes v an array of the given type (DM_INT16_ARRAY to DM_STRING_ARRAY) with n0 x n1
   * elements, all 0 or empty; n1 = 0 makes it one-dimensional. Answers 0 and leaves v as
   * it was when the type or the sizes are not allowed. */
  int32_t (*set_array)(dm_variant* v, dm_type type, int32_t n0, int32_t n1);
  void (*set_number_at)(dm_variant* v, int32_t i, int32_t j, double value);
  void (*set_string_at)(dm_variant* v, int32_t i, int32_t j, const char* utf8, int64_t size);
} dm_host_api;

/* Results of dm_item_invoke. */
#define DM_OK 0
#define DM_UNKNOWN_MEMBER 1 /* the object has no member of that name */
#define DM_FAILED 2         /* the member failed; the arguments may be partly filled */

/* The functions a plug-in exports. */
typedef uint32_t (*dm_item_abi_version_fn)(void);
/* NULL when the plug-in has no class of that name. The host outlives every object. */
typedef void* (*dm_item_create_fn)(const char* class_name, const dm_host_api* host);
/* result may be NULL when the caller ignores it. */
typedef int32_t (*dm_item_invoke_fn)(void* object, const char* member, dm_variant* const* args,
                                     int32_t argc, dm_variant* result);
typedef void (*dm_item_release_fn)(void* object);

#define DM_ITEM_ABI_VERSION_SYMBOL "dm_item_abi_version"
#define DM_ITEM_CREATE_SYMBOL "dm_item_create"
#define DM_ITEM_INVOKE_SYMBOL "dm_item_invoke"
#define DM_ITEM_RELEASE_SYMBOL "dm_item_release"

#ifdef __cplusplus
}
#endif

#endif /* DUNMERE_ITEM_PLUGIN_ABI_H */
