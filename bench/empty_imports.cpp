// An empty DLL that imports what every module imports from the kernel, so
// the load cycle can tell the loader's import binding from the module's own
// work. Nothing runs at load.
#include <stdint.h>

#include "kernel_api.h"

extern "C" {
void* volatile empty_imports[4] = {reinterpret_cast<void*>(LoadLibraryA),
                                   reinterpret_cast<void*>(GetModuleHandleA),
                                   reinterpret_cast<void*>(GetProcAddress),
                                   reinterpret_cast<void*>(FreeLibrary)};

int __attribute__((stdcall)) DllMain(void*, uint32_t, void*) { return 1; }
}
