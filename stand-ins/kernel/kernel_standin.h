// Controls of the linux32 stand-in for the Windows library loader: the test
// side of LoadLibraryA, GetModuleHandleA, GetProcAddress and FreeLibrary.
// A library named "X" is the shared object <library dir>/X.so. Handles are
// logical: each load after an unload gives a new handle, and a handle stays
// detectably stale after its library was unloaded.
#pragma once

#include <stdint.h>

extern "C" {

struct standin_counts {
  int32_t load_calls;       // LoadLibraryA
  int32_t load_misses;      // LoadLibraryA that returned null
  int32_t handle_calls;     // GetModuleHandleA
  int32_t handle_misses;    // GetModuleHandleA that returned null
  int32_t proc_calls;       // GetProcAddress
  int32_t free_calls;       // FreeLibrary
  int32_t stale_uses;       // GetProcAddress or FreeLibrary on a dead handle
  int32_t over_frees;       // a module freed more references than it took
  int32_t stale_calls;      // calls into a library after it was unloaded
};

// Forgets every library, count and fault.
void standin_reset();
// Folder the libraries are loaded from.
void standin_set_library_dir(const char* dir);
// Makes the named library impossible to find or load (1) or available (0).
void standin_set_library_missing(int missing);
// Makes GetProcAddress fail for one entry name (null clears).
void standin_set_missing_entry(const char* entry);
// Makes LoadLibraryA fail from its n-th call on (counting from 1; 0 clears).
void standin_fail_loads_from(int32_t n);
// Unloads the named library whatever its reference count.
void standin_force_unload(const char* name);
// References held on the named library; 0 when it is not loaded.
int32_t standin_reference_count(const char* name);
// References the module at `module_path` holds on libraries.
int32_t standin_references_held_by(const char* module_path);
standin_counts standin_get_counts();
// 1 while the library that holds `address` is loaded.
int32_t standin_is_live(const void* address);
}
