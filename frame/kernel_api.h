// The few Windows kernel and user entry points a module calls. On win32 they
// are imported from KERNEL32 and USER32; on linux32 the stand-in layer
// provides them under the same names.
#pragma once

#include "gauge_call.h"

extern "C" {
void* GAUGE_CALL LoadLibraryA(const char* name);
void* GAUGE_CALL GetModuleHandleA(const char* name);
void* GAUGE_CALL GetProcAddress(void* module, const char* name);
int GAUGE_CALL FreeLibrary(void* module);
int __attribute__((cdecl)) wsprintfA(char* out, const char* format, ...);
}
