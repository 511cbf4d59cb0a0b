// Reads a 32-bit PE file from disk: headers, sections, exports, imports,
// base relocations and the resource tree. Plain byte parsing, so it builds
// and runs the same on every platform; every read is bounds-checked and a
// malformed file leaves `error` set instead of crashing the test.
#pragma once

#include <stdint.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace pe {

inline constexpr uint32_t SCN_CNT_CODE = 0x00000020;
inline constexpr uint32_t SCN_MEM_EXECUTE = 0x20000000;
inline constexpr uint32_t SCN_MEM_WRITE = 0x80000000;

enum directory : int {
  DIR_EXPORT = 0,
  DIR_IMPORT = 1,
  DIR_RESOURCE = 2,
  DIR_BASERELOC = 5,
  DIR_TLS = 9,
  DIR_DELAY_IMPORT = 13,
};

struct section {
  std::string name;
  uint32_t virtual_address;
  uint32_t virtual_size;
  uint32_t raw_offset;
  uint32_t raw_size;
  uint32_t characteristics;
};

struct data_directory {
  uint32_t rva = 0;
  uint32_t size = 0;
};

struct export_entry {
  std::string name;
  uint32_t ordinal;  // biased by the directory's base
  uint32_t rva;
  bool forwarder;
};

struct export_directory {
  bool present = false;
  std::string dll_name;
  uint32_t timestamp = 0;
  uint32_t base = 0;
  uint32_t function_count = 0;
  uint32_t name_count = 0;
  std::vector<std::string> names;     // name table, in file order
  std::vector<uint32_t> name_indices; // ordinal index of each name
  std::vector<export_entry> entries;  // one per name
};

// Imported functions of one DLL: by name, or "#<ordinal>".
struct import_dll {
  std::string name;
  std::vector<std::string> functions;
};

// One resource leaf: type / name / language. Named (non-integer) levels
// keep the name and id 0.
struct resource {
  uint32_t type;
  std::string type_name;
  uint32_t id;
  std::string id_name;
  uint32_t language;
  std::vector<uint8_t> data;
};

class image {
 public:
  bool read_file(const std::string& path);
  bool parse(std::vector<uint8_t> bytes);

  std::string error;

  uint16_t machine = 0;
  uint16_t characteristics = 0;
  uint32_t timestamp = 0;
  uint16_t magic = 0;
  uint32_t entry_point = 0;
  uint32_t image_base = 0;
  uint32_t size_of_image = 0;
  std::vector<section> sections;
  data_directory directories[16];

  // The section that holds an RVA, or null.
  const section* section_of(uint32_t rva) const;
  // Reads from the file image by RVA; false past the section's raw data.
  bool read(uint32_t rva, void* out, size_t size) const;
  uint32_t word(uint32_t rva) const;  // 0 when unreadable (check `readable`)
  bool readable(uint32_t rva, size_t size) const;
  std::string string_at(uint32_t rva) const;

  export_directory exports() const;
  std::vector<import_dll> imports() const;
  std::vector<import_dll> delay_imports() const;
  // RVAs of every IMAGE_REL_BASED_HIGHLOW entry; `other` counts entries of
  // other kinds (absolute padding entries are not counted).
  std::set<uint32_t> highlow_relocations(int* other = nullptr) const;
  std::vector<resource> resources() const;

 private:
  std::vector<uint8_t> bytes_;
  bool in_file(size_t offset, size_t size) const;
  void walk_resources(uint32_t dir_offset, int level, resource& path,
                      std::vector<resource>& out) const;
  std::string resource_name(uint32_t offset) const;
};

// One node of a version resource: key, value bytes and children.
struct version_node {
  std::string key;  // UTF-16 key narrowed to ASCII
  uint16_t type = 0;  // 1 text, 0 binary
  std::vector<uint8_t> value;
  std::vector<version_node> children;
  const version_node* child(const std::string& key) const;
  // A text value (UTF-16, NUL-terminated) narrowed to ASCII.
  std::string text() const;
};

// Parses VS_VERSIONINFO bytes; false when they do not parse.
bool parse_version(const std::vector<uint8_t>& bytes, version_node& root);

}  // namespace pe
