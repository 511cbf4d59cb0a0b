// Stand-in for the Chimebox sound library. It plays nothing: every call is
// handed to the program that loaded it, through the function
// "chimebox_sink" that the program exports, so a test can read what the
// gauges asked for even after the library was unloaded.
#include <stdint.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#define CHIMEBOX_CALL __attribute__((stdcall))

enum { CHIMEBOX_PLAY = 0, CHIMEBOX_TERMINATE = 1, CHIMEBOX_STALE_CALL = 2 };

using sink_fn = void (*)(int32_t kind, const char* path, const char* text, int32_t number);

#ifndef _WIN32
extern "C" int32_t standin_is_live(const void* address) __attribute__((weak));
#endif

static void report(int32_t kind, const char* path, const char* text, int32_t number) {
#ifdef _WIN32
  auto sink = reinterpret_cast<sink_fn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(nullptr), "chimebox_sink")));
#else
  auto sink = reinterpret_cast<sink_fn>(dlsym(RTLD_DEFAULT, "chimebox_sink"));
  // A call through an entry bound before the library was unloaded.
  if (sink != nullptr && standin_is_live != nullptr &&
      standin_is_live(reinterpret_cast<const void*>(&report)) == 0)
    sink(CHIMEBOX_STALE_CALL, path, text, number);
#endif
  if (sink != nullptr) sink(kind, path, text, number);
}

extern "C" {
#ifndef CHIMEBOX_WITHOUT_PLAY
__attribute__((visibility("default"))) int32_t CHIMEBOX_CALL GaugePlaySound(const char* path,
                                                                          const char* text,
                                                                          int32_t number) {
  report(CHIMEBOX_PLAY, path, text, number);
  return 1;
}
#endif

#ifndef CHIMEBOX_WITHOUT_TERMINATE
__attribute__((visibility("default"))) int32_t CHIMEBOX_CALL TerminateSounds() {
  report(CHIMEBOX_TERMINATE, nullptr, nullptr, 0);
  return 1;
}
#endif
}
