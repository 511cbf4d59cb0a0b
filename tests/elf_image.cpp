/*
 * Loads the whole file into memory, then follows offsets from the file header to the section
 * headers, to the first dynamic symbol section and to the string table it links to. Each range is
 * checked before it is read, and the first failed check sets the error and returns false. Symbols
 * appended before a late failure stay in the list, so the return value decides whether it is
 * complete.
 */
#include "elf_image.h"

#include <string.h>

#include <fstream>
#include <iterator>

namespace elf {

bool image::read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  error.clear();
  dynamic_symbols.clear();
  // Testing the start first keeps the subtraction from wrapping.
  auto fits = [&](size_t at, size_t size) { return at <= b.size() && size <= b.size() - at; };
  // Copies bytes because offsets may be unaligned; callers must check the range beforehand.
  auto u16 = [&](size_t at) {
    uint16_t v;
    memcpy(&v, &b[at], 2);
    return v;
  };
  auto u32 = [&](size_t at) {
    uint32_t v;
    memcpy(&v, &b[at], 4);
    return v;
  };
  if (!fits(0, 52) || memcmp(b.data(), "\177ELF", 4) != 0) {
    error = "not an ELF file: " + path;
    return false;
  }
  if (b[4] != 1 || b[5] != 1) {
    error = "not a little-endian 32-bit ELF file";
    return false;
  }
  type = u16(16);
  machine = u16(18);
  uint32_t shoff = u32(32);
  uint16_t shentsize = u16(46), shnum = u16(48);
  // The reads below reach byte 39 of a section header.
  if (shentsize < 40 || !fits(shoff, static_cast<size_t>(shentsize) * shnum)) {
    error = "bad section header table";
    return false;
  }
  for (uint16_t i = 0; i < shnum; ++i) {
    size_t sh = shoff + static_cast<size_t>(shentsize) * i;
    if (u32(sh + 4) != 11) continue;  // SHT_DYNSYM
    uint32_t offset = u32(sh + 16), size = u32(sh + 20), link = u32(sh + 24), entsize = u32(sh + 36);
    if (link >= shnum || entsize < 16 || !fits(offset, size)) {
      error = "bad .dynsym";
      return false;
    }
    size_t str_sh = shoff + static_cast<size_t>(shentsize) * link;
    uint32_t str_offset = u32(str_sh + 16), str_size = u32(str_sh + 20);
    if (!fits(str_offset, str_size)) {
      error = "bad .dynstr";
      return false;
    }
    // Starts at entry 1 and drops a partial tail: size 40 with entsize 16 yields one symbol, at
    // 16.
    for (uint32_t s = entsize; s + entsize <= size; s += entsize) {
      size_t at = offset + s;
      symbol sym;
      uint32_t name = u32(at);
      if (name >= str_size) {
        error = "symbol name past .dynstr";
        return false;
      }
      const char* p = reinterpret_cast<const char*>(&b[str_offset + name]);
      sym.name.assign(p, strnlen(p, str_size - name));
      sym.value = u32(at + 4);
      sym.size = u32(at + 8);
      // An info byte of 0x12 splits into binding 1 and type 2.
      sym.binding = b[at + 12] >> 4;
      sym.type = b[at + 12] & 0xF;
      sym.visibility = b[at + 13] & 3;
      sym.section = u16(at + 14);
      dynamic_symbols.push_back(sym);
    }
    return true;
  }
  error = "no .dynsym";
  return false;
}

}  // namespace elf
