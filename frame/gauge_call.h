// The one calling convention of everything that crosses a module's boundary:
// gauge, element and mouse callbacks, module hooks, the host's services and
// the sound library's entries. Windows standard call on both builds.
#pragma once

#if defined(__i386__) || defined(_M_IX86)
#define GAUGE_CALL __attribute__((stdcall))
#else
#error "gauge modules are 32-bit x86"
#endif
