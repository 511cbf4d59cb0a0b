// The bitmaps the linked paint sources registered, in registration order.
#pragma once

#include <vector>

#include "painter.h"

namespace paint {
std::vector<bitmap_spec>& registry();
}
