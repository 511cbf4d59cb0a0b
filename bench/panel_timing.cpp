// The panel's costs under Wine, with a timing harness of our own (Debian's
// Google Benchmark has no Windows build): for every built module its file
// size against its bitmap payload, one frame with the sound library present
// and absent with the library searches it makes, and a whole
// load-to-unload cycle against an empty DLL of the same size.
//
// Usage: panel_timing.exe [frames] [cycles]
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "panel.h"

namespace sl = host::sound_library;

namespace {

double now_ns() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) * 1e9 / static_cast<double>(frequency.QuadPart);
}

// Median over `batches` runs of `n` calls of f, per call.
template <typename F>
double median_ns(int batches, int n, F f) {
  std::vector<double> per_call;
  for (int b = 0; b < batches; ++b) {
    double start = now_ns();
    for (int i = 0; i < n; ++i) f();
    per_call.push_back((now_ns() - start) / n);
  }
  std::sort(per_call.begin(), per_call.end());
  return per_call[per_call.size() / 2];
}

// ---- counting the library searches a module makes ----
// The module's import slots of GetModuleHandleA and LoadLibraryA are pointed
// at counting wrappers, so every search it makes is seen, hit or miss.

struct searches {
  long handle_calls = 0, handle_misses = 0, load_calls = 0, load_misses = 0;
};
searches counted;

using search_fn = HMODULE(WINAPI*)(LPCSTR);
search_fn real_get_module_handle = nullptr;
search_fn real_load_library = nullptr;

HMODULE WINAPI counting_get_module_handle(LPCSTR name) {
  ++counted.handle_calls;
  HMODULE h = real_get_module_handle(name);
  if (h == nullptr) ++counted.handle_misses;
  return h;
}

HMODULE WINAPI counting_load_library(LPCSTR name) {
  ++counted.load_calls;
  HMODULE h = real_load_library(name);
  if (h == nullptr) ++counted.load_misses;
  return h;
}

// Returns the number of import slots redirected.
int count_searches_of(void* module) {
  HMODULE kernel = GetModuleHandleA("kernel32.dll");
  real_get_module_handle = reinterpret_cast<search_fn>(GetProcAddress(kernel, "GetModuleHandleA"));
  real_load_library = reinterpret_cast<search_fn>(GetProcAddress(kernel, "LoadLibraryA"));
  auto* base = static_cast<BYTE*>(module);
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (dir.VirtualAddress == 0) return 0;
  int patched = 0;
  for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); d->Name != 0; ++d) {
    for (auto* t = reinterpret_cast<IMAGE_THUNK_DATA32*>(base + d->FirstThunk); t->u1.Function != 0; ++t) {
      void* target = nullptr;
      if (t->u1.Function == reinterpret_cast<DWORD>(real_get_module_handle))
        target = reinterpret_cast<void*>(counting_get_module_handle);
      else if (t->u1.Function == reinterpret_cast<DWORD>(real_load_library))
        target = reinterpret_cast<void*>(counting_load_library);
      if (target == nullptr) continue;
      DWORD old;
      VirtualProtect(&t->u1.Function, sizeof(DWORD), PAGE_READWRITE, &old);
      t->u1.Function = reinterpret_cast<DWORD>(target);
      VirtualProtect(&t->u1.Function, sizeof(DWORD), old, &old);
      ++patched;
    }
  }
  return patched;
}

// ---- empty DLLs ----
// Each is the frame's DllMain alone with the module's bitmaps and version
// resource, padded with trailing bytes to the module's own file size.

// A build path as Wine opens it: the unix root is drive Z:.
std::string native(std::string path) {
  if (path.empty() || path[0] != '/') return path;
  std::replace(path.begin(), path.end(), '/', '\\');
  return "Z:" + path;
}

struct empty_pair {
  std::string bare;     // DllMain alone
  std::string imports;  // and the module's kernel imports
};

// Module file -> the empty DLLs built from the same resources.
std::map<std::string, empty_pair> empty_dlls() {
  std::map<std::string, empty_pair> out;
  std::ifstream in(host::build_path("bench_empty.txt"));
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string file, bare, imports;
    if (std::getline(fields, file, '\t') && std::getline(fields, bare, '\t') &&
        std::getline(fields, imports, '\t'))
      out[native(file)] = {native(bare), native(imports)};
  }
  return out;
}

std::string padded_copy(const std::string& empty, long size, const std::string& name) {
  // Trailing bytes are not mapped, so the copy loads like the original.
  std::ifstream in(empty, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (static_cast<long>(bytes.size()) < size) bytes.resize(static_cast<size_t>(size), '\0');
  std::string path = host::build_path("bench_empty/padded_" + name + ".dll");
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = argc > 1 ? atoi(argv[1]) : 2000;
  int cycles = argc > 2 ? atoi(argv[2]) : 200;
  std::vector<host::module_entry> modules = host::built_modules();
  std::map<std::string, empty_pair> empties = empty_dlls();
  constexpr long SIZE_TARGET = 8 * 1024;

  printf("== size: module file against its bitmap resources (target: overhead <= %ld bytes)\n", SIZE_TARGET);
  printf("%-28s %10s %10s %10s\n", "module", "file", "bitmaps", "overhead");
  std::vector<bench::module_size> sizes;
  long worst = 0, total_file = 0, total_bitmaps = 0;
  for (const host::module_entry& e : modules) {
    bench::module_size s = bench::size_of(e);
    sizes.push_back(s);
    total_file += s.file;
    total_bitmaps += s.bitmaps;
    worst = std::max(worst, s.file - s.bitmaps);
    printf("%-28s %10ld %10ld %10ld%s\n", e.name.c_str(), s.file, s.bitmaps, s.file - s.bitmaps,
           s.file - s.bitmaps > SIZE_TARGET ? "  over" : "");
  }
  printf("%-28s %10ld %10ld %10ld\n", "whole panel", total_file, total_bitmaps, total_file - total_bitmaps);
  printf("largest overhead %ld bytes: %s\n\n", worst, worst <= SIZE_TARGET ? "within target" : "OVER TARGET");

  std::vector<double> present_ns;
  double panel_present = 0;
  {
    sl::force_unload();
    bench::panel p(sl::full);
    for (size_t i = 0; i < p.size(); ++i)
      present_ns.push_back(median_ns(5, frames, [&] { p.frame(i); bench::clear_logs(); }));
    panel_present = median_ns(5, std::max(1, frames / 10), [&] { p.frame(); bench::clear_logs(); });
  }

  // Absent: each missed GetModuleHandleA is a search of the bare name, so
  // fewer frames.
  int absent_frames = std::max(1, frames / 100);
  std::vector<double> absent_ns;
  std::vector<searches> absent_searches;
  double panel_absent = 0;
  {
    sl::force_unload();
    bench::panel p(sl::absent);
    for (size_t i = 0; i < p.size(); ++i) {
      count_searches_of(p.at(i).m->os_handle());
      counted = {};
      absent_ns.push_back(median_ns(3, absent_frames, [&] { p.frame(i); bench::clear_logs(); }));
      searches s = counted;
      long n = 3L * absent_frames;
      absent_searches.push_back({s.handle_calls / n, s.handle_misses / n, s.load_calls / n, s.load_misses / n});
    }
    panel_absent = median_ns(3, absent_frames, [&] { p.frame(); bench::clear_logs(); });
  }

  printf("== one frame: pre-update, every element callback, pre-draw\n");
  printf("%-28s %12s %12s %18s %18s\n", "module", "present ns", "absent ns", "GetModuleHandleA", "LoadLibraryA");
  printf("%-28s %12s %12s %18s %18s\n", "", "", "", "misses/frame", "misses/frame");
  for (size_t i = 0; i < present_ns.size() && i < absent_ns.size(); ++i)
    printf("%-28s %12.0f %12.0f %18ld %18ld\n", modules[i].name.c_str(), present_ns[i], absent_ns[i],
           absent_searches[i].handle_misses, absent_searches[i].load_misses);
  printf("%-28s %12.0f %12.0f\n\n", "whole panel", panel_present, panel_absent);

  printf("== load, pre-initialise, pre-update, pre-draw, pre-kill, unload (target: <= 1.1 x empty DLL)\n");
  printf("%-28s %12s %12s %12s %12s %8s %8s\n", "module", "cycle ns", "load+unload", "empty ns",
         "+imports ns", "ratio", "vs +imp");
  sl::force_unload();
  sl::use(sl::full);
  HMODULE held = LoadLibraryA("Chimebox");  // the simulator's own hold on the library
  double worst_ratio = 0, total_module = 0, total_empty = 0, total_load = 0, total_imports = 0;
  for (size_t i = 0; i < modules.size(); ++i) {
    const host::module_entry& e = modules[i];
    auto found = empties.find(e.file);
    if (found == empties.end()) {
      printf("%-28s no empty DLL built\n", e.name.c_str());
      continue;
    }
    std::string empty = padded_copy(found->second.bare, sizes[i].file, "bare_" + std::to_string(i));
    std::string with_imports = padded_copy(found->second.imports, sizes[i].file, "imports_" + std::to_string(i));
    auto cycle = [&] {
      host::module m;
      m.load(e.file);
      m.initialize();
      m.update();
      m.draw();
      m.kill();
      m.unload();
      bench::clear_logs();
    };
    auto empty_cycle = [&] { FreeLibrary(LoadLibraryA(empty.c_str())); };
    auto imports_cycle = [&] { FreeLibrary(LoadLibraryA(with_imports.c_str())); };
    auto load_only = [&] {
      host::module m;
      m.load(e.file);
      m.unload();
    };
    // Many short rounds alternate the four so drift hits them alike; the
    // fastest round of each is the least disturbed one (a Wine load varies
    // by 10 % and more from one call to the next).
    double c = 1e300, z = 1e300, l = 1e300, k = 1e300;
    constexpr int PER_ROUND = 4;
    for (int round = 0; round < std::max(1, cycles / PER_ROUND); ++round) {
      c = std::min(c, median_ns(1, PER_ROUND, cycle));
      z = std::min(z, median_ns(1, PER_ROUND, empty_cycle));
      l = std::min(l, median_ns(1, PER_ROUND, load_only));
      k = std::min(k, median_ns(1, PER_ROUND, imports_cycle));
    }
    total_module += c;
    total_empty += z;
    total_load += l;
    total_imports += k;
    worst_ratio = std::max(worst_ratio, c / z);
    printf("%-28s %12.0f %12.0f %12.0f %12.0f %8.2f %8.2f\n", e.name.c_str(), c, l, z, k, c / z, c / k);
  }
  if (held != nullptr) FreeLibrary(held);
  printf("%-28s %12.0f %12.0f %12.0f %12.0f %8.2f %8.2f\n", "whole panel", total_module, total_load,
         total_empty, total_imports, total_empty > 0 ? total_module / total_empty : 0.0,
         total_imports > 0 ? total_module / total_imports : 0.0);
  double panel_ratio = total_empty > 0 ? total_module / total_empty : 0.0;
  printf("whole panel %.2f x the empty DLLs: %s; largest single module %.2f\n", panel_ratio,
         panel_ratio <= 1.1 ? "within target" : "OVER TARGET", worst_ratio);
  return 0;
}
