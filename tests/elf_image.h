// Reads the dynamic symbol table of a 32-bit ELF shared object from disk.
// Bounds-checked byte parsing; a malformed file leaves `error` set.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

namespace elf {

inline constexpr uint8_t STB_LOCAL = 0, STB_GLOBAL = 1, STB_WEAK = 2, STB_GNU_UNIQUE = 10;
inline constexpr uint8_t STT_NOTYPE = 0, STT_OBJECT = 1, STT_FUNC = 2;
inline constexpr uint16_t SHN_UNDEF = 0;

struct symbol {
  std::string name;
  uint32_t value;
  uint32_t size;
  uint8_t binding;
  uint8_t type;
  uint8_t visibility;
  uint16_t section;
};

class image {
 public:
  bool read_file(const std::string& path);
  std::string error;
  uint16_t machine = 0;
  uint16_t type = 0;                // 3 for a shared object
  std::vector<symbol> dynamic_symbols;  // without the null symbol 0
};

}  // namespace elf
