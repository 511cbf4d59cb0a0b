// Radio, navigation and autopilot: host variables and key events of its gauges.
// Included by host_ids.h; a constant more than one subsystem uses lives there.
#pragma once

#include <stdint.h>
