/*
 * Loads a PE32 file into memory and answers questions about it by relative virtual address (RVA).
 * A successful `parse` must come first: it keeps the whole file in `bytes_` and fills the header
 * fields, `directories` and `sections` that the queries depend on. Exports, imports, relocations
 * and resources are then decoded on demand through `read`, which maps an RVA to its section and
 * from there to a file offset. `parse_version` stands apart from that state: it turns a block of
 * version bytes, such as a resource leaf's data, into a tree of nodes.
 */
#include "pe_image.h"

#include <string.h>

#include <fstream>
#include <iterator>

namespace pe {

namespace {
constexpr uint32_t DIRECTORY_ENTRY_SIZE = 8;
constexpr int MAX_RESOURCE_LEAVES = 4096;
}  // namespace

bool image::read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  return parse(std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

// Subtracting from the file size instead of adding offset and size keeps a huge offset from
// wrapping around. With 120 bytes, offset 100 and size 30, the test is 30 <= 20, so it fails.
bool image::in_file(size_t offset, size_t size) const {
  return offset <= bytes_.size() && size <= bytes_.size() - offset;
}

bool image::parse(std::vector<uint8_t> bytes) {
  bytes_ = std::move(bytes);
  error.clear();
  sections.clear();
  // Neither of these two helpers checks bounds, so each use below has to follow an `in_file` check
  // that covers its offset. memcpy allows unaligned fields.
  auto u16 = [&](size_t at) {
    uint16_t v;
    memcpy(&v, &bytes_[at], 2);
    return v;
  };
  auto u32 = [&](size_t at) {
    uint32_t v;
    memcpy(&v, &bytes_[at], 4);
    return v;
  };
  // 64 bytes take in the four-byte PE offset at 0x3C, which is read next.
  if (!in_file(0, 64) || bytes_[0] != 'M' || bytes_[1] != 'Z') {
    error = "no MZ header";
    return false;
  }
  size_t pe_at = u32(0x3C);
  // 24 bytes are the 4-byte signature plus the 20-byte file header, enough for the fields up to
  // the optional header.
  if (!in_file(pe_at, 24) || memcmp(&bytes_[pe_at], "PE\0\0", 4) != 0) {
    error = "no PE signature";
    return false;
  }
  size_t file_header = pe_at + 4;
  machine = u16(file_header);
  uint16_t section_count = u16(file_header + 2);
  timestamp = u32(file_header + 4);
  uint16_t optional_size = u16(file_header + 16);
  characteristics = u16(file_header + 18);
  size_t opt = file_header + 20;
  // The fixed fields read below end at byte 96, where the data directories start.
  if (optional_size < 96 || !in_file(opt, optional_size)) {
    error = "short optional header";
    return false;
  }
  magic = u16(opt);
  if (magic != 0x10B) {
    error = "not a PE32 optional header";
    return false;
  }
  entry_point = u32(opt + 16);
  image_base = u32(opt + 28);
  size_of_image = u32(opt + 56);
  uint32_t dir_count = u32(opt + 92);
  for (uint32_t i = 0; i < 16; ++i) directories[i] = {};
  // A directory is taken only if it lies wholly inside the optional header, whatever count the
  // file claims. An optional header of 112 bytes yields two, since 96 + 8 * 2 = 112; the others
  // stay zero, which the queries take as absent.
  for (uint32_t i = 0; i < dir_count && i < 16 && 96 + 8 * (i + 1) <= optional_size; ++i)
    directories[i] = {u32(opt + 96 + 8 * i), u32(opt + 100 + 8 * i)};
  size_t table = opt + optional_size;
  if (!in_file(table, static_cast<size_t>(section_count) * 40)) {
    error = "short section table";
    return false;
  }
  for (uint16_t i = 0; i < section_count; ++i) {
    size_t s = table + 40 * i;
    section sec;
    // A name of exactly eight characters has no terminator, hence the bounded length.
    sec.name.assign(reinterpret_cast<const char*>(&bytes_[s]), strnlen(reinterpret_cast<const char*>(&bytes_[s]), 8));
    sec.virtual_size = u32(s + 8);
    sec.virtual_address = u32(s + 12);
    sec.raw_size = u32(s + 16);
    sec.raw_offset = u32(s + 20);
    sec.characteristics = u32(s + 36);
    // `read` relies on this check: it copies from `bytes_` limited only by the section's raw size.
    if (!in_file(sec.raw_offset, sec.raw_size)) {
      error = "section " + sec.name + " lies past the end of the file";
      return false;
    }
    sections.push_back(sec);
  }
  return true;
}

const section* image::section_of(uint32_t rva) const {
  for (const section& s : sections) {
    // The larger of the two sizes counts as the section's extent. `read` and `readable` compute
    // the same span and subtract the offset from it, so the three must agree or that subtraction
    // could wrap.
    uint32_t span = s.virtual_size > s.raw_size ? s.virtual_size : s.raw_size;
    if (rva >= s.virtual_address && rva - s.virtual_address < span) return &s;
  }
  return nullptr;
}

// Succeeds only if the whole range lies in one section. On failure `out` is left untouched, so
// callers that ignore the result set their variable to zero first.
bool image::read(uint32_t rva, void* out, size_t size) const {
  const section* s = section_of(rva);
  if (s == nullptr) return false;
  size_t at = rva - s->virtual_address;
  uint32_t span = s->virtual_size > s->raw_size ? s->virtual_size : s->raw_size;
  if (size > span - at) return false;
  // Bytes past the raw data are the section's zero fill.
  memset(out, 0, size);
  if (at < s->raw_size) {
    // Copies just the part backed by the file. With a raw size of 0x200 and a virtual size of
    // 0x1000, reading 4 bytes at offset 0x1FE copies 2 and leaves 2 zeros.
    size_t n = size < s->raw_size - at ? size : s->raw_size - at;
    memcpy(out, &bytes_[s->raw_offset + at], n);
  }
  return true;
}

bool image::readable(uint32_t rva, size_t size) const {
  const section* s = section_of(rva);
  if (s == nullptr) return false;
  uint32_t span = s->virtual_size > s->raw_size ? s->virtual_size : s->raw_size;
  return size <= span - (rva - s->virtual_address);
}

uint32_t image::word(uint32_t rva) const {
  uint32_t v = 0;
  if (!read(rva, &v, 4)) return 0;
  return v;
}

// Reads byte by byte, so a string that runs into the end of its section returns what was read up
// to there. The 4096 limit bounds text without a terminator.
std::string image::string_at(uint32_t rva) const {
  std::string s;
  char c;
  while (s.size() < 4096 && read(rva + static_cast<uint32_t>(s.size()), &c, 1) && c != 0) s.push_back(c);
  return s;
}

export_directory image::exports() const {
  export_directory e;
  const data_directory& d = directories[DIR_EXPORT];
  if (d.rva == 0 || !readable(d.rva, 40)) return e;
  e.present = true;
  e.timestamp = word(d.rva + 4);
  e.dll_name = string_at(word(d.rva + 12));
  e.base = word(d.rva + 16);
  e.function_count = word(d.rva + 20);
  e.name_count = word(d.rva + 24);
  uint32_t functions = word(d.rva + 28), names = word(d.rva + 32), ordinals = word(d.rva + 36);
  // At most 256 names are decoded, so `entries` can be shorter than `name_count`.
  for (uint32_t i = 0; i < e.name_count && i < 256; ++i) {
    uint16_t index = 0;
    read(ordinals + 2 * i, &index, 2);
    std::string name = string_at(word(names + 4 * i));
    e.names.push_back(name);
    e.name_indices.push_back(index);
    // The ordinal table holds unbiased indices into the function table; the base is added only for
    // the reported ordinal. Index 4 with base 1 is looked up in slot 4 and reported as ordinal 5.
    // An index outside the table gets RVA 0.
    uint32_t rva = index < e.function_count ? word(functions + 4 * index) : 0;
    // An RVA inside the export directory is a forwarder string.
    bool forwarder = rva >= d.rva && rva - d.rva < d.size;
    e.entries.push_back({name, e.base + index, rva, forwarder});
  }
  return e;
}

std::vector<import_dll> image::imports() const {
  std::vector<import_dll> dlls;
  const data_directory& d = directories[DIR_IMPORT];
  if (d.rva == 0) return dlls;
  for (uint32_t at = d.rva; readable(at, 20) && dlls.size() < 64; at += 20) {
    uint32_t lookup = word(at), name = word(at + 12), thunks = word(at + 16);
    // An all-zero descriptor ends the list. `word` also gives 0 for unreadable data, so the
    // `readable` test in the loop is what tells the two apart.
    if (lookup == 0 && name == 0 && thunks == 0) break;
    import_dll dll{string_at(name), {}};
    // The lookup table is preferred; the thunk table stands in when a descriptor has none.
    uint32_t table = lookup != 0 ? lookup : thunks;
    for (uint32_t t = table; readable(t, 4) && dll.functions.size() < 4096; t += 4) {
      uint32_t entry = word(t);
      if (entry == 0) break;
      // The top bit marks an import by ordinal: 0x80000010 becomes "#16". Otherwise the entry is
      // the RVA of a two-byte hint followed by the name, hence the + 2.
      if (entry & 0x80000000u)
        dll.functions.push_back("#" + std::to_string(entry & 0xFFFF));
      else
        dll.functions.push_back(string_at(entry + 2));
    }
    dlls.push_back(dll);
  }
  return dlls;
}

std::vector<import_dll> image::delay_imports() const {
  std::vector<import_dll> dlls;
  const data_directory& d = directories[DIR_DELAY_IMPORT];
  if (d.rva == 0) return dlls;
  for (uint32_t at = d.rva; readable(at, 32) && dlls.size() < 64; at += 32) {
    uint32_t attributes = word(at), name = word(at + 4);
    if (name == 0) break;
    // Old-style descriptors hold addresses instead of RVAs.
    if ((attributes & 1) == 0) name -= image_base;
    // Only the DLL name is decoded; the function list stays empty.
    dlls.push_back({string_at(name), {}});
  }
  return dlls;
}

std::set<uint32_t> image::highlow_relocations(int* other) const {
  std::set<uint32_t> rvas;
  int others = 0;
  const data_directory& d = directories[DIR_BASERELOC];
  for (uint32_t at = d.rva; d.rva != 0 && at + 8 <= d.rva + d.size;) {
    uint32_t page = word(at), block = word(at + 4);
    // A block includes its own 8-byte header. Stopping at a smaller size also guarantees that `at`
    // advances, as a size of 0 would loop forever.
    if (block < 8 || !readable(at, block)) break;
    for (uint32_t e = at + 8; e + 2 <= at + block; e += 2) {
      uint16_t entry = 0;
      read(e, &entry, 2);
      // The top four bits are the type and the low twelve the offset in the page: 0x3123 in page
      // 0x1000 gives RVA 0x1123.
      int type = entry >> 12;
      if (type == 3)
        rvas.insert(page + (entry & 0xFFF));
      else if (type != 0)
        ++others;
    }
    at += block;
  }
  if (other != nullptr) *other = others;
  return rvas;
}

// The string is a 16-bit character count followed by that many UTF-16 units, without a terminator.
// The offset is relative to the resource root.
std::string image::resource_name(uint32_t offset) const {
  uint32_t at = directories[DIR_RESOURCE].rva + offset;
  uint16_t length = 0;
  read(at, &length, 2);
  std::string s;
  for (uint16_t i = 0; i < length; ++i) {
    uint16_t c = 0;
    read(at + 2 + 2 * i, &c, 2);
    s.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  }
  return s;
}

// `path` is shared down the recursion: each level overwrites its own part, and a leaf copies the
// whole.
void image::walk_resources(uint32_t dir_offset, int level, resource& path, std::vector<resource>& out) const {
  uint32_t root = directories[DIR_RESOURCE].rva;
  uint32_t at = root + dir_offset;
  uint16_t counts[2] = {};
  // The level limit also ends the walk when a directory points back to itself or a parent. The 4
  // bytes fill both counts, named entries and then numbered ones.
  if (level > 2 || !read(at + 12, counts, 4)) return;
  uint32_t entries = static_cast<uint32_t>(counts[0]) + counts[1];
  for (uint32_t i = 0; i < entries && out.size() < MAX_RESOURCE_LEAVES; ++i) {
    uint32_t e = at + 16 + DIRECTORY_ENTRY_SIZE * i;
    uint32_t name = word(e), target = word(e + 4);
    uint32_t id = (name & 0x80000000u) ? 0 : name;
    std::string text = (name & 0x80000000u) ? resource_name(name & 0x7FFFFFFFu) : "";
    if (level == 0) {
      path.type = id;
      path.type_name = text;
    } else if (level == 1) {
      path.id = id;
      path.id_name = text;
    } else {
      path.language = id;
    }
    if (target & 0x80000000u) {
      walk_resources(target & 0x7FFFFFFFu, level + 1, path, out);
      continue;
    }
    if (level != 2) continue;  // a leaf above the language level is malformed
    // `target` is relative to the resource root, but the data address stored there is a plain RVA.
    uint32_t data_rva = word(root + target), size = word(root + target + 4);
    resource leaf = path;
    // A leaf with unreadable data is still listed, with `data` empty.
    if (readable(data_rva, size)) {
      leaf.data.resize(size);
      read(data_rva, leaf.data.data(), size);
    }
    out.push_back(std::move(leaf));
  }
}

std::vector<resource> image::resources() const {
  std::vector<resource> out;
  if (directories[DIR_RESOURCE].rva == 0) return out;
  resource path{};
  walk_resources(0, 0, path, out);
  return out;
}

// ---- version resource ----

namespace {

size_t align4(size_t n) { return (n + 3) & ~static_cast<size_t>(3); }

// Parses the node at `at` and, recursively, its children, none of which may reach past the
// parent's end. On failure `node` may be partly filled.
bool parse_node(const std::vector<uint8_t>& b, size_t at, size_t end, version_node& node, int depth) {
  if (depth > 8 || at + 6 > end) return false;
  uint16_t length, value_length, type;
  memcpy(&length, &b[at], 2);
  memcpy(&value_length, &b[at + 2], 2);
  memcpy(&type, &b[at + 4], 2);
  if (length < 6 || at + length > end) return false;
  size_t node_end = at + length;
  size_t p = at + 6;
  node.key.clear();
  node.type = type;
  for (;;) {
    if (p + 2 > node_end) return false;
    uint16_t c;
    memcpy(&c, &b[p], 2);
    p += 2;
    if (c == 0) break;
    node.key.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  }
  // Padding is measured from the node's start. A three-letter key ends at 6 + 8 = 14, so the value
  // begins at 16.
  p = at + align4(p - at);
  // A text value's length counts UTF-16 characters, a binary one bytes.
  size_t value_bytes = type == 1 ? 2u * value_length : value_length;
  if (p + value_bytes > node_end) return false;
  node.value.assign(b.begin() + p, b.begin() + p + value_bytes);
  p = at + align4(p + value_bytes - at);
  node.children.clear();
  while (p + 6 <= node_end) {
    version_node child;
    if (!parse_node(b, p, node_end, child, depth + 1)) return false;
    uint16_t child_length;
    memcpy(&child_length, &b[p], 2);
    node.children.push_back(std::move(child));
    // The nested call has already rejected lengths under 6, so this step always moves forward.
    p = at + align4(p + child_length - at);
  }
  return true;
}

}  // namespace

// The first child with a matching key wins. The pointer refers into `children` and lasts only
// while that vector is unchanged.
const version_node* version_node::child(const std::string& k) const {
  for (const version_node& c : children)
    if (c.key == k) return &c;
  return nullptr;
}

std::string version_node::text() const {
  std::string s;
  // Characters are assembled low byte first; an odd last byte is ignored.
  for (size_t i = 0; i + 1 < value.size(); i += 2) {
    uint16_t c = static_cast<uint16_t>(value[i] | (value[i + 1] << 8));
    if (c == 0) break;
    s.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  }
  return s;
}

// Bytes after the root node's stated length are ignored; empty input returns false.
bool parse_version(const std::vector<uint8_t>& bytes, version_node& root) {
  return parse_node(bytes, 0, bytes.size(), root, 0);
}

}  // namespace pe
