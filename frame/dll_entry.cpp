// The DLL entry of a module linked without the C runtime: nothing runs at
// load, so there is nothing to set up or tear down.
#include <stdint.h>

extern "C" int __attribute__((stdcall)) DllMain(void* instance, uint32_t reason, void* reserved) {
  (void)instance;
  (void)reason;
  (void)reserved;
  return 1;
}
