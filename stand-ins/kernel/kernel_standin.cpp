// linux32 stand-in for the loader entry points the modules import, with
// reference counts and injectable faults.
#include "kernel_standin.h"

#include <dlfcn.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <strings.h>

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "gauge_call.h"

namespace {

// One load of a library, from its first LoadLibraryA until it is unloaded. Loading the same name
// later makes a new record.
struct library {
  std::string name;  // as loaded, without folder or extension
  std::string path;
  void* dl = nullptr;
  int32_t references = 0;
  bool live = false;
};

struct state {
  std::vector<library*> libraries;  // a handle is a library*; never freed, so stale handles stay valid to inspect
  std::unordered_set<library*> known;  // the same records, for handle checks in constant time
  std::vector<library*> live;          // the loaded ones
  std::string dir = ".";
  bool missing = false;
  std::string missing_entry;
  // An absolute load_calls number rather than a count still to go; 0 turns the fault off.
  int32_t fail_loads_from = 0;
  standin_counts counts{};
  std::map<std::string, int32_t> held_by;  // module path -> references
};

// Never destroyed: modules may call in while the program exits, and the
// records stay reachable for the leak checker.
state& st() {
  static state* s = new state;
  return *s;
}

// Finds the file that holds the calling code, so that references can be booked to the module that
// asked for them.
std::string caller_path(const void* return_address) {
  Dl_info info{};
  if (dladdr(return_address, &info) != 0 && info.dli_fname != nullptr) return info.dli_fname;
  return "?";
}

// Ignores case, as Windows does for module names, and sees loaded libraries only.
library* live_by_name(const char* name) {
  for (library* lib : st().live)
    if (strcasecmp(lib->name.c_str(), name) == 0) return lib;
  return nullptr;
}

// Looks the pointer up without following it, so null or an unknown value can be passed.
library* as_library(void* handle) {
  state& s = st();
  library* lib = static_cast<library*>(handle);
  return s.known.count(lib) != 0 ? lib : nullptr;
}

// Only takes the record off the live list. The dlopen handle stays open, so the library's code
// remains mapped and a late call into it can still be noticed.
void set_dead(library* lib) {
  lib->live = false;
  std::vector<library*>& live = st().live;
  for (size_t i = 0; i < live.size(); ++i)
    if (live[i] == lib) {
      live.erase(live.begin() + static_cast<long>(i));
      break;
    }
}

}  // namespace

extern "C" {

// noinline keeps the return address that of the module's own call; inlined, it would belong to the
// surrounding function.
__attribute__((noinline)) void* GAUGE_CALL LoadLibraryA(const char* name) {
  state& s = st();
  ++s.counts.load_calls;
  std::string caller = caller_path(__builtin_return_address(0));
  // The missing flag applies to every name, even one already loaded. The call has been counted by
  // now, so the comparison includes it.
  if (s.missing || (s.fail_loads_from > 0 && s.counts.load_calls >= s.fail_loads_from)) {
    ++s.counts.load_misses;
    return nullptr;
  }
  library* lib = live_by_name(name);
  if (lib == nullptr) {
    std::string path = s.dir + "/" + name + ".so";
    void* dl = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (dl == nullptr) {
      ++s.counts.load_misses;
      return nullptr;
    }
    // After an unload dlopen may return the same handle as before, but the new record gives the
    // module a different one.
    lib = new library{name, path, dl, 0, true};
    s.libraries.push_back(lib);
    s.known.insert(lib);
    s.live.push_back(lib);
  }
  ++lib->references;
  ++s.held_by[caller];
  return lib;
}

// Takes no reference, so a module must not pair it with FreeLibrary.
__attribute__((noinline)) void* GAUGE_CALL GetModuleHandleA(const char* name) {
  state& s = st();
  ++s.counts.handle_calls;
  library* lib = s.missing ? nullptr : live_by_name(name);
  if (lib == nullptr) ++s.counts.handle_misses;
  return lib;
}

void* GAUGE_CALL GetProcAddress(void* handle, const char* entry) {
  state& s = st();
  ++s.counts.proc_calls;
  library* lib = as_library(handle);
  // A record that is known but no longer live marks a handle kept beyond the unload.
  if (lib == nullptr || !lib->live) {
    ++s.counts.stale_uses;
    return nullptr;
  }
  if (!s.missing_entry.empty() && s.missing_entry == entry) return nullptr;
  return dlsym(lib->dl, entry);
}

__attribute__((noinline)) int GAUGE_CALL FreeLibrary(void* handle) {
  state& s = st();
  ++s.counts.free_calls;
  std::string caller = caller_path(__builtin_return_address(0));
  library* lib = as_library(handle);
  if (lib == nullptr || !lib->live) {
    ++s.counts.stale_uses;
    return 0;
  }
  // One load and two frees by the same module bring its balance to -1 and count one over-free,
  // provided another module's reference still keeps the library live.
  if (--s.held_by[caller] < 0) ++s.counts.over_frees;
  if (--lib->references == 0) set_dead(lib);
  return 1;
}

int wsprintfA(char* out, const char* format, ...) {
  // wsprintfA writes at most 1024 characters and the terminating NUL.
  va_list args;
  va_start(args, format);
  // The size 1025 includes the NUL. vsnprintf returns the length the full text would have had, so
  // 2000 is reported as 1024.
  int n = vsnprintf(out, 1025, format, args);
  va_end(args);
  return n > 1024 ? 1024 : n;
}

// Records are marked dead but kept, so handles from before the reset still count as stale. The
// library folder stays set.
void standin_reset() {
  state& s = st();
  for (library* lib : s.libraries) lib->live = false;
  s.live.clear();
  s.missing = false;
  s.missing_entry.clear();
  s.fail_loads_from = 0;
  s.counts = {};
  s.held_by.clear();
}

void standin_set_library_dir(const char* dir) { st().dir = dir; }
void standin_set_library_missing(int missing) { st().missing = missing != 0; }
void standin_set_missing_entry(const char* entry) { st().missing_entry = entry ? entry : ""; }
void standin_fail_loads_from(int32_t n) {
  // Counts from now: after 4 calls, n = 2 stores 6, so the fifth call can succeed and the sixth
  // and later ones fail.
  st().fail_loads_from = n > 0 ? st().counts.load_calls + n : 0;
}

void standin_force_unload(const char* name) {
  if (library* lib = live_by_name(name)) {
    // held_by is left alone, so the modules still show the references they took, and their later
    // frees count as stale uses.
    set_dead(lib);
    lib->references = 0;
  }
}

int32_t standin_reference_count(const char* name) {
  library* lib = live_by_name(name);
  return lib ? lib->references : 0;
}

int32_t standin_references_held_by(const char* module_path) {
  auto it = st().held_by.find(module_path);
  return it == st().held_by.end() ? 0 : it->second;
}

standin_counts standin_get_counts() { return st().counts; }

int32_t standin_is_live(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return 0;
  // Compares paths as exact text, so dladdr must report the file just as LoadLibraryA spelled it
  // for dlopen.
  for (library* lib : st().live)
    if (lib->path == info.dli_fname) return 1;
  return 0;
}
}
