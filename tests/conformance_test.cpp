// Walks every shipped module the way the host does and checks every word
// of its records, its chain, its click areas and its bitmaps; then reads the
// module file itself: on win32 its PE headers, exports, imports, base
// relocations and resources, on linux32 its dynamic symbol table.
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <set>

#include "elf_image.h"
#include "host.h"
#include "pe_image.h"

namespace host {
// Failures name the module, not its bytes.
void PrintTo(const module_entry& m, std::ostream* os) { *os << m.name << " (" << m.file << ")"; }
}  // namespace host

namespace {

// The suite takes its parameters from this list, and the last test in the file reads it again to
// make sure it is not empty.
std::vector<host::module_entry> modules() { return host::built_modules(); }

// The fixture has no members. Each test takes its entry from GetParam() and opens the file itself,
// so no test depends on a module that another one loaded.
class Conformance : public ::testing::TestWithParam<host::module_entry> {};

// gtest accepts only letters, digits and underscores in these names and rejects duplicates. The
// index keeps two entries with the same gauge name apart: "fuel qty" at index 3 becomes
// "fuel_qty_3".
std::string entry_name(const ::testing::TestParamInfo<host::module_entry>& info) {
  std::string n = info.param.name + "_" + std::to_string(info.index);
  for (char& c : n)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

// Pass the array or struct itself: the word count comes from sizeof, so a pointer would be
// measured instead of what it points to. Each word has its own expectation, so a failure gives the
// index of the word that is set.
template <typename T>
void expect_zero_words(const T& words, const char* what) {
  for (size_t i = 0; i < sizeof(words) / 4; ++i)
    EXPECT_EQ(reinterpret_cast<const uint32_t*>(&words)[i], 0u) << what << " word " << i;
}

// Compares bytes rather than values, so a floating-point minus zero, which has its sign bit set,
// does not count as zero.
template <typename T>
bool all_zero(const T& bytes) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(&bytes);
  return std::all_of(p, p + sizeof(T), [](uint8_t b) { return b == 0; });
}

// An embedded variable in the file: only the token is set.
void expect_bare_var(const MODULE_VAR& var, const char* what) {
  // The token is left to the caller, since the value it must have depends on the element kind.
  EXPECT_EQ(var.host_ptr, 0u) << what;
  EXPECT_EQ(var.host_type, 0u) << what;
  EXPECT_TRUE(all_zero(var.value)) << what << " value";
  EXPECT_TRUE(all_zero(var.host_value_b)) << what << " host_value_b";
}

// Cuts at the last slash of either kind, so mixed separators work: "out/win\\a.dll" gives "a.dll".
// A path without a separator comes back unchanged.
std::string file_name(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// There is no bounds check: the caller must know that at + 4 bytes exist, which is why the tests
// assert the buffer size first. memcpy allows an unaligned offset, and the result is right on a
// little-endian machine.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  uint32_t v;
  memcpy(&v, &b[at], 4);
  return v;
}

// Pointers that later lines follow are checked with ASSERT, which ends the test before a null is
// dereferenced. Plain field values use EXPECT, so that one run reports as many wrong words as it
// can.
TEST_P(Conformance, RecordsChainClicksAndBitmaps) {
  const host::module_entry& entry = GetParam();
  host::module m;
  ASSERT_TRUE(m.load(entry.file)) << entry.file << ": " << m.error();

  GAUGESLINKAGE* l = m.linkage();
  EXPECT_EQ(l->module_id, 0x13u);
  EXPECT_NE(l->module_init, nullptr);
  EXPECT_NE(l->module_deinit, nullptr);
  EXPECT_EQ(l->flags, 0u);
  EXPECT_EQ(l->priority, 0u);
  EXPECT_EQ(l->version, 0x800u);
  ASSERT_NE(l->gauge_headers[0], nullptr);
  // The null second entry ends the list, so a module carries exactly one gauge.
  EXPECT_EQ(l->gauge_headers[1], nullptr);

  GAUGESIMPORT* imports = m.import_table();
  EXPECT_EQ(imports->entries[0].id, 0x0Fu);
  // An entry with id 0 and no panels ends the table after its single real entry.
  EXPECT_EQ(imports->entries[1].id, 0u);
  EXPECT_EQ(imports->entries[1].panels, nullptr);

  GAUGEHDR* h = m.header();
  EXPECT_EQ(h->header_version, 0x320u);
  ASSERT_NE(h->element_list, nullptr);
  ASSERT_NE(h->mouse_rects, nullptr);
  // Ties the name in the module to the name in the list of built modules; changing one without the
  // other fails here.
  EXPECT_STREQ(h->gauge_name, entry.name.c_str());
  EXPECT_EQ(h->fixed_100, 100u);
  EXPECT_NE(h->gauge_callback, nullptr);
  expect_zero_words(h->reserved_4_11, "header 4-11");
  expect_zero_words(h->reserved_13_20, "header 13-20");
  expect_zero_words(h->reserved_23_49, "header 23-49");

  // The chain: root static image at (0,0), one element per next list.
  std::vector<ELEMENT_HEADER*> chain = m.chain();
  // An empty chain has to stop the test here, because chain[0], chain.back() and chain.size() - 1
  // below all need at least one element.
  ASSERT_FALSE(chain.empty());
  EXPECT_EQ(chain[0]->element_type, ELEMENT_TYPE_STATIC_IMAGE);
  EXPECT_EQ(chain[0]->pos_x, 0);
  EXPECT_EQ(chain[0]->pos_y, 0);
  // Both sets fill up during the walk: the first catches two elements that share one failure list,
  // the second is compared with the module's bitmap resources at the end.
  std::set<FAILURE_RECORD*> failure_lists;
  std::set<uint32_t> used_bitmaps;
  for (size_t i = 0; i < chain.size(); ++i) {
    ELEMENT_HEADER* e = chain[i];
    SCOPED_TRACE("element " + std::to_string(i));
    EXPECT_EQ(e->gauge_header, h);
    EXPECT_EQ(e->image_flags, 0x83u);
    // The OR of the fields is 0 only when each one is 0, so a single expectation covers all five
    // words.
    EXPECT_EQ(e->host_work_a | e->host_work_b | e->host_link | e->host_work_c | e->host_work_d, 0u);
    // A list holds one element and then a null, which keeps the chain a straight line. A null
    // next_list is accepted only on the last element.
    if (e->next_list != nullptr) {
      EXPECT_NE(e->next_list[0], nullptr);
      EXPECT_EQ(e->next_list[1], nullptr);
    } else {
      EXPECT_EQ(i, chain.size() - 1);
    }
    ASSERT_NE(e->failure_list, nullptr);
    expect_zero_words(*e->failure_list, "failure list");
    // insert() reports false in second when the address is already in the set, that is, when an
    // earlier element uses the same list.
    EXPECT_TRUE(failure_lists.insert(e->failure_list).second) << "shared failure list";
    // Every kind is read through the static image's layout here. This works only while all the
    // element records keep their variable at the same offset.
    auto* var = &reinterpret_cast<ELEMENT_STATIC_IMAGE*>(e)->var;
    expect_bare_var(*var, "element variable");
    // Strings are exempt because their own case below demands one fixed bitmap id.
    if (i > 0 && e->element_type != ELEMENT_TYPE_STRING)
      EXPECT_NE(e->bitmap_id, 0x100u) << "only the root may use 0x100";
    if (e->element_type != ELEMENT_TYPE_NEEDLE) {
      EXPECT_EQ(e->pivot_x, 0);
      EXPECT_EQ(e->pivot_y, 0);
    }
    switch (e->element_type) {
      case ELEMENT_TYPE_STATIC_IMAGE:
        EXPECT_EQ(var->token, 0);
        expect_zero_words(reinterpret_cast<ELEMENT_STATIC_IMAGE*>(e)->reserved_23_24, "static 23-24");
        used_bitmaps.insert(e->bitmap_id);
        break;
      case ELEMENT_TYPE_NEEDLE: {
        auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(e);
        EXPECT_NE(n->needle_callback, nullptr);
        expect_zero_words(n->reserved_23_28, "needle 23-28");
        expect_zero_words(n->reserved_31_56, "needle 31-56");
        expect_zero_words(n->reserved_58_59, "needle 58-59");
        ASSERT_NE(n->nonlinearity, nullptr);
        EXPECT_GE(n->nonlinearity_count, 2);
        EXPECT_LE(n->nonlinearity_count, 12);
        // The bound of 12 is repeated here because the EXPECT_LE above does not stop the test: a
        // count of 500 would otherwise read past the table. A zero or negative count runs no pass.
        for (int32_t k = 0; k < n->nonlinearity_count && k < 12; ++k)
          EXPECT_TRUE(all_zero(n->nonlinearity[k].host_work)) << "point " << k;
        used_bitmaps.insert(e->bitmap_id);
        break;
      }
      case ELEMENT_TYPE_STRING: {
        auto* s = reinterpret_cast<ELEMENT_STRING*>(e);
        EXPECT_EQ(e->bitmap_id, 0xFFFFFFFFu);
        EXPECT_EQ(s->text_buffer, nullptr);
        EXPECT_STREQ(s->font_face, "Courier New");
        // EXPECT_STREQ stops at the terminator, so leftover bytes behind it would go unnoticed.
        // This loop starts at the terminator, index 11, and requires zeros up to the end of the
        // array.
        for (size_t k = strlen("Courier New"); k < sizeof s->font_face; ++k) EXPECT_EQ(s->font_face[k], 0);
        EXPECT_EQ(s->charset, 1u);
        EXPECT_EQ(s->text_flags, 0x4240u);
        EXPECT_EQ(s->fg_colour, 0x00FFFFFFu);
        EXPECT_NE(s->string_callback, nullptr);
        expect_zero_words(s->reserved_23_46, "string 23-46");
        EXPECT_EQ(s->reserved_48, 0u);
        expect_zero_words(s->reserved_51_52, "string 51-52");
        expect_zero_words(s->reserved_56_62, "string 56-62");
        EXPECT_EQ(s->reserved_73, 0u);
        expect_zero_words(s->reserved_75_78, "string 75-78");
        expect_zero_words(s->reserved_80_81, "string 80-81");
        break;
      }
      case ELEMENT_TYPE_ICON: {
        auto* c = reinterpret_cast<ELEMENT_ICON*>(e);
        EXPECT_EQ(c->icon_mode, 3u);
        EXPECT_TRUE(c->image_count == 2 || c->image_count == 3);
        EXPECT_NE(c->icon_callback, nullptr);
        EXPECT_EQ(c->reserved_23, 0u);
        expect_zero_words(c->reserved_25_28, "icon 25-28");
        expect_zero_words(c->reserved_30_33, "icon 30-33");
        EXPECT_EQ(c->reserved_35, 0u);
        // An icon's images have consecutive ids from bitmap_id on. With 0x1100 and three images
        // they are 0x1100, 0x1101 and 0x1102.
        for (int32_t k = 0; k < c->image_count; ++k) used_bitmaps.insert(e->bitmap_id + k);
        // The id just past the last image must not exist, which catches an image_count that is too
        // small for the bitmaps in the module.
        EXPECT_TRUE(m.bitmap(e->bitmap_id + c->image_count).empty());
        break;
      }
      case ELEMENT_TYPE_MOVING_IMAGE: {
        auto* mv = reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e);
        EXPECT_NE(mv->x_callback, nullptr);
        EXPECT_NE(mv->y_callback, nullptr);
        expect_bare_var(mv->y_var, "y variable");
        expect_zero_words(mv->reserved_23_25, "moving 23-25");
        EXPECT_EQ(mv->reserved_28, 0u);
        expect_zero_words(mv->reserved_36_61, "moving 36-61");
        expect_zero_words(mv->reserved_64_67, "moving 64-67");
        // A moving image uses a pair of bitmaps, so both ids count as used.
        EXPECT_FALSE(m.bitmap(e->bitmap_id + 1).empty()) << "mask at id + 1";
        used_bitmaps.insert(e->bitmap_id);
        used_bitmaps.insert(e->bitmap_id + 1);
        break;
      }
      default:
        // An unknown kind is recorded as a failure and the walk goes on, so the remaining elements
        // are still checked.
        ADD_FAILURE() << "element kind " << e->element_type;
    }
  }
  EXPECT_EQ(chain.back()->next_list, nullptr) << "the chain does not end";

  // The click-area list: parent begin, optional tooltip, children, parent end, end.
  std::vector<MOUSERECT*> list = m.mouse_list();
  // Three is the shortest valid list: parent begin, parent end, end of list. It also keeps
  // list.size() - 2 below from wrapping round.
  ASSERT_GE(list.size(), 3u);
  EXPECT_EQ(list.front()->rect_type, MOUSE_RECT_PARENT);
  EXPECT_EQ(list[list.size() - 2]->rect_type, MOUSE_RECT_END_PARENT);
  EXPECT_EQ(list.back()->rect_type, MOUSE_RECT_EOL);
  std::vector<MOUSERECT*> children;
  for (size_t i = 0; i < list.size(); ++i) {
    MOUSERECT* r = list[i];
    SCOPED_TRACE("mouse record " + std::to_string(i));
    // Covers the records between the first and the last two. In a list of five those are indices 1
    // and 2; a tooltip may stand at index 1 and nowhere else.
    if (i > 0 && i + 2 < list.size())
      EXPECT_TRUE(r->rect_type == MOUSE_RECT_CHILD || (i == 1 && r->rect_type == MOUSE_RECT_TOOLTIP))
          << "record kind " << r->rect_type;
    EXPECT_EQ(r->help_id, 0u);
    EXPECT_EQ(r->event_id, 0u);
    if (r->rect_type == MOUSE_RECT_CHILD) {
      EXPECT_GT(i, 0u);
      EXPECT_EQ(r->cursor, 1);
      EXPECT_TRUE(r->event_flags == 0x20000000u || r->event_flags == 0x20200000u);
      EXPECT_NE(r->action.callback, nullptr);
      EXPECT_EQ(r->arg, nullptr);
      children.push_back(r);
      // A child is finished here. The checks below are for the parent, end and tooltip records,
      // which have no box, no event flags and cursor -1.
      continue;
    }
    EXPECT_EQ(r->cursor, -1);
    EXPECT_EQ(r->x | r->y | r->w | r->h, 0);
    EXPECT_EQ(r->event_flags, 0u);
    if (r->rect_type == MOUSE_RECT_TOOLTIP) {
      EXPECT_EQ(i, 1u);
      ASSERT_NE(r->action.tooltip_text, nullptr);
      ASSERT_NE(r->arg, nullptr);
      EXPECT_EQ(*static_cast<uint32_t*>(r->arg), 0u);
    } else {
      EXPECT_EQ(r->action.tooltip_text, nullptr);
      EXPECT_EQ(r->arg, nullptr);
    }
  }

  // Children never overlap (boxes are half-open).
  for (size_t a = 0; a < children.size(); ++a)
    for (size_t b = a + 1; b < children.size(); ++b) {
      const MOUSERECT& p = *children[a];
      const MOUSERECT& q = *children[b];
      // Strict comparisons let boxes touch: with p at x 0, width 10, and q at x 10, q.x < p.x +
      // p.w is 10 < 10, which is false, so they do not overlap. Both axes must overlap for the
      // boxes to do so.
      bool overlap = p.x < q.x + q.w && q.x < p.x + p.w && p.y < q.y + q.h && q.y < p.y + p.h;
      EXPECT_FALSE(overlap) << "children " << a << " and " << b << " overlap";
    }

  // Bitmaps: exactly the ones the elements use, each an uncompressed DIB.
  std::vector<uint32_t> ids = m.bitmap_ids();
  // Equality works both ways: a bitmap that no element uses fails, and so does an id that an
  // element uses but the module lacks. Sets allow several elements to share a bitmap.
  EXPECT_EQ(std::set<uint32_t>(ids.begin(), ids.end()), used_bitmaps);
  for (uint32_t id : ids) {
    SCOPED_TRACE("bitmap " + std::to_string(id));
    uint32_t high = id >> 8, low = id & 0xFF;
    // Apart from the root's 0x100, the digits above the low byte must read as a decimal number
    // from 11 to 21. 0x1102 passes with 0x11; 0x1A00 fails because A is not a decimal digit, and
    // 0x2200 because 0x22 is past the end.
    EXPECT_TRUE(id == 0x100 || ((high >> 4) <= 9 && (high & 0xF) <= 9 && high >= 0x11 && high <= 0x21));
    // The low byte numbers the images of one element, and an icon has at most three: 0, 1 and 2.
    EXPECT_LE(low, 2u);
    std::vector<uint8_t> dib = m.bitmap(id);
    // The header fields below are read at fixed offsets up to byte 35, so a shorter bitmap must
    // end the test here.
    ASSERT_GE(dib.size(), 40u);
    EXPECT_EQ(le32(dib, 0), 40u);
    int32_t w = static_cast<int32_t>(le32(dib, 4)), hgt = static_cast<int32_t>(le32(dib, 8));
    uint16_t planes, bpp;
    memcpy(&planes, &dib[12], 2);
    memcpy(&bpp, &dib[14], 2);
    EXPECT_GT(w, 0);
    EXPECT_GT(hgt, 0);
    EXPECT_EQ(planes, 1);
    EXPECT_EQ(le32(dib, 16), 0u);  // BI_RGB
    ASSERT_TRUE(bpp == 8 || bpp == 24) << bpp;
    // In a DIB header a colour count of 0 at 8 bits per pixel means the full table, so 0 and 256
    // both stand for 256 entries of 4 bytes, the 1024 bytes below.
    uint32_t colours = le32(dib, 32);
    size_t palette = bpp == 8 ? 1024 : 0;
    if (bpp == 8) EXPECT_TRUE(colours == 0 || colours == 256);
    else EXPECT_EQ(colours, 0u);
    // Rows are padded to a multiple of 4 bytes. A width of 33 at 8 bpp is 264 bits; 264 + 31 is
    // 295, which divided by 32 gives 9 words, or 36 bytes. With 93 rows the whole bitmap is 40 +
    // 1024 + 36 * 93 = 4412 bytes.
    size_t stride = (static_cast<size_t>(w) * bpp + 31) / 32 * 4;
    EXPECT_EQ(dib.size(), 40 + palette + stride * static_cast<size_t>(hgt));
#ifdef _WIN32
    EXPECT_EQ(m.bitmap_language(id), 0x0409);
#endif
  }
}

// Loading a module runs no gauge code: the sound library stays unbound
// although it could be found.
TEST_P(Conformance, LoadingBindsNoSoundLibrary) {
  // The library's state outlasts a single test, so one left loaded earlier is dropped first. The
  // ASSERT then confirms the starting point; without it the later checks would say nothing about
  // this module.
  host::sound_library::force_unload();
  host::sound_library::use(host::sound_library::full);
  ASSERT_FALSE(host::sound_library::loaded());
  host::module m;
  ASSERT_TRUE(m.load(GetParam().file)) << m.error();
  EXPECT_FALSE(host::sound_library::loaded());
  m.unload();
  // Unloading must not bind the library either.
  EXPECT_FALSE(host::sound_library::loaded());
}

#ifdef _WIN32

// Takes copies because both strings are lowered in place. The cast to unsigned char is needed
// since tolower is undefined for negative values other than EOF.
bool same_name(std::string a, std::string b) {
  auto lower = [](std::string& s) {
    for (char& c : s) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  };
  lower(a);
  lower(b);
  return a == b;
}

// Accepts the name with or without its extension, in either case.
bool is_sound_library(const std::string& dll) {
  return same_name(dll, "Chimebox") || same_name(dll, "Chimebox.dll");
}

// A null section gives false, which would satisfy a check that something is not code. Callers that
// want that answer assert that the section exists first.
bool executable(const pe::section* s) {
  return s != nullptr && (s->characteristics & (pe::SCN_CNT_CODE | pe::SCN_MEM_EXECUTE)) != 0;
}
// A null section gives false, so expecting true also fails for an address outside every section.
bool writable(const pe::section* s) { return s != nullptr && (s->characteristics & pe::SCN_MEM_WRITE) != 0; }

TEST_P(Conformance, PeHeadersExportsAndImports) {
  const host::module_entry& entry = GetParam();
  pe::image f;
  ASSERT_TRUE(f.read_file(entry.file)) << f.error;
  EXPECT_EQ(f.machine, 0x014C);
  EXPECT_EQ(f.magic, 0x010B);
  EXPECT_NE(f.characteristics & 0x2000, 0) << "not a DLL";
  EXPECT_NE(f.entry_point, 0u);
  EXPECT_EQ(f.timestamp, 0u) << "file header timestamp";

  pe::export_directory e = f.exports();
  ASSERT_TRUE(e.present);
  // The comparison includes case, so a module file renamed after the build fails here.
  EXPECT_EQ(e.dll_name, file_name(entry.file));
  EXPECT_EQ(e.timestamp, 0u) << "export directory timestamp";
  EXPECT_EQ(e.base, 1u);
  EXPECT_EQ(e.function_count, 2u);
  ASSERT_EQ(e.name_count, 2u);
  EXPECT_EQ(e.names, (std::vector<std::string>{"ImportTable", "Linkage"}));
  // Names are sorted but functions keep their own order: ImportTable is at index 1 and Linkage at
  // 0. With base 1 that makes them ordinals 2 and 1, as the loop below expects.
  EXPECT_EQ(e.name_indices, (std::vector<uint32_t>{1, 0}));

  host::module m;
  ASSERT_TRUE(m.load(entry.file)) << m.error();
  // On Windows a module handle is the address the image is loaded at, so an address minus this
  // base is an RVA that can be compared with the file.
  uintptr_t base = reinterpret_cast<uintptr_t>(m.os_handle());
  for (const pe::export_entry& x : e.entries) {
    SCOPED_TRACE(x.name);
    EXPECT_FALSE(x.forwarder);
    EXPECT_EQ(x.ordinal, x.name == "Linkage" ? 1u : 2u);
    const pe::section* s = f.section_of(x.rva);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(executable(s)) << "exported from " << s->name;
    uintptr_t loaded = x.name == "Linkage" ? reinterpret_cast<uintptr_t>(m.linkage())
                                           : reinterpret_cast<uintptr_t>(m.import_table());
    // The address the host got for the record must be the one that the file's export table gives.
    EXPECT_EQ(x.rva, loaded - base);
  }
  // Writability is asked of ImportTable alone; Linkage may lie in a read-only section.
  EXPECT_TRUE(writable(f.section_of(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(m.import_table()) - base))));

  // Imports: the system's own DLLs only; the sound library is found at run time.
  std::set<std::string> kernel;
  for (const pe::import_dll& d : f.imports()) {
    SCOPED_TRACE(d.name);
    EXPECT_TRUE(same_name(d.name, "KERNEL32.dll") || same_name(d.name, "USER32.dll") ||
                same_name(d.name, "msvcrt.dll"))
        << "imports " << d.name;
    if (same_name(d.name, "KERNEL32.dll")) kernel.insert(d.functions.begin(), d.functions.end());
  }
  // These must be ordinary imports: the set is filled from the normal import table, so a
  // delay-loaded one would not count.
  for (const char* fn : {"LoadLibraryA", "GetModuleHandleA", "GetProcAddress", "FreeLibrary"})
    EXPECT_EQ(kernel.count(fn), 1u) << "KERNEL32!" << fn;
  for (const pe::import_dll& d : f.delay_imports()) {
    EXPECT_FALSE(is_sound_library(d.name)) << "delay-imports " << d.name;
    EXPECT_TRUE(same_name(d.name, "KERNEL32.dll") || same_name(d.name, "USER32.dll") ||
                same_name(d.name, "msvcrt.dll"))
        << "delay-imports " << d.name;
  }

  // Starts at -1 so that the check for 0 below cannot pass unless the call has filled it in.
  int other_relocations = -1;
  EXPECT_NE(f.directories[pe::DIR_BASERELOC].rva, 0u);
  EXPECT_FALSE(f.highlow_relocations(&other_relocations).empty());
  EXPECT_EQ(other_relocations, 0);

  // Module state is explicitly initialised data (`= {}`), so the image has no
  // uninitialised-data section: one section fewer for the loader to map.
  for (const pe::section& s : f.sections) EXPECT_NE(s.name, ".bss") << "uninitialised data";
}

// Every pointer word of the records is set in the file itself (static data,
// not filled in by code at load) and carries a base relocation; the records
// the host writes into lie in writable sections, callbacks in code.
TEST_P(Conformance, PePointerWordsAreInTheFileImage) {
  const host::module_entry& entry = GetParam();
  pe::image f;
  ASSERT_TRUE(f.read_file(entry.file)) << f.error;
  std::set<uint32_t> relocations = f.highlow_relocations();
  host::module m;
  ASSERT_TRUE(m.load(entry.file)) << m.error();
  uintptr_t base = reinterpret_cast<uintptr_t>(m.os_handle());
  auto rva = [&](const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p) - base); };

  // data and text are checked alike, as not executable; the two names just tell the reader what a
  // field points to.
  enum target { data, code, text };
  // Takes the address of the field, not its value, because the field's own position is what needs
  // a relocation. An ASSERT in here returns from the lambda only, so the caller goes on to the
  // next pointer.
  auto pointer = [&](const void* field, target kind, const char* what) {
    SCOPED_TRACE(what);
    uint32_t value;
    memcpy(&value, field, 4);
    ASSERT_NE(value, 0u);
    uint32_t at = rva(field);
    EXPECT_EQ(relocations.count(at), 1u) << "no base relocation at " << at;
    // Undoes the loader's adjustment. With image base 0x10000000 and load address 0x20000000, a
    // loaded 0x20003010 must be 0x10003010 in the file; a pointer set by code at run time would
    // differ.
    EXPECT_EQ(f.word(at), value - base + f.image_base) << "file word differs from the loaded one";
    const pe::section* s = f.section_of(value - static_cast<uint32_t>(base));
    ASSERT_NE(s, nullptr) << "points outside the image";
    if (kind == code) EXPECT_TRUE(executable(s)) << "points into " << s->name;
    else EXPECT_FALSE(executable(s)) << "points into " << s->name;
  };
  // The whole record must fit, not just its start: at offset 0x1F0 in a section of 0x200 bytes, a
  // 0x20-byte record ends at 0x210 and fails.
  auto host_writes = [&](const void* record, size_t size, const char* what) {
    const pe::section* s = f.section_of(rva(record));
    EXPECT_TRUE(writable(s)) << what << " lies in a read-only section";
    if (s != nullptr) EXPECT_LE(rva(record) - s->virtual_address + size, s->virtual_size) << what;
  };

  GAUGESLINKAGE* l = m.linkage();
  pointer(&l->module_init, code, "module_init");
  pointer(&l->module_deinit, code, "module_deinit");
  pointer(&l->gauge_headers[0], data, "gauge_headers[0]");
  GAUGEHDR* h = m.header();
  host_writes(m.import_table(), sizeof(GAUGESIMPORT), "ImportTable");
  host_writes(h, sizeof *h, "GAUGEHDR");
  pointer(&h->gauge_name, text, "gauge_name");
  pointer(&h->element_list, data, "element_list");
  // The line above checks the header's pointer to the list; this one checks the first word inside
  // that list.
  pointer(h->element_list, data, "root element");
  pointer(&h->mouse_rects, data, "mouse_rects");
  pointer(&h->gauge_callback, code, "gauge_callback");

  // Gives host_writes the full size of each kind of record. A kind missing here ends the test, so
  // a new element type needs a row.
  static const std::map<uint32_t, size_t> record_size = {
      {ELEMENT_TYPE_STATIC_IMAGE, sizeof(ELEMENT_STATIC_IMAGE)},
      {ELEMENT_TYPE_NEEDLE, sizeof(ELEMENT_NEEDLE)},
      {ELEMENT_TYPE_STRING, sizeof(ELEMENT_STRING)},
      {ELEMENT_TYPE_ICON, sizeof(ELEMENT_ICON)},
      {ELEMENT_TYPE_MOVING_IMAGE, sizeof(ELEMENT_MOVING_IMAGE)}};
  std::vector<ELEMENT_HEADER*> chain = m.chain();
  for (size_t i = 0; i < chain.size(); ++i) {
    ELEMENT_HEADER* e = chain[i];
    SCOPED_TRACE("element " + std::to_string(i));
    auto size = record_size.find(e->element_type);
    ASSERT_NE(size, record_size.end());
    host_writes(e, size->second, "element record");
    pointer(&e->gauge_header, data, "gauge_header");
    pointer(&e->failure_list, data, "failure_list");
    // The last element has no next list, and pointer() treats null as a failure.
    if (e->next_list != nullptr) {
      pointer(&e->next_list, data, "next_list");
      pointer(&e->next_list[0], data, "next element");
    }
    switch (e->element_type) {
      case ELEMENT_TYPE_NEEDLE: {
        auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(e);
        pointer(&n->nonlinearity, data, "nonlinearity");
        pointer(&n->needle_callback, code, "needle_callback");
        // The count is clamped because a negative one would turn into a huge size_t when
        // multiplied.
        host_writes(n->nonlinearity, sizeof(NONLINEARITY) * std::clamp(n->nonlinearity_count, 0, 12),
                    "NONLINEARITY table");
        break;
      }
      case ELEMENT_TYPE_STRING:
        pointer(&reinterpret_cast<ELEMENT_STRING*>(e)->string_callback, code, "string_callback");
        break;
      case ELEMENT_TYPE_ICON:
        pointer(&reinterpret_cast<ELEMENT_ICON*>(e)->icon_callback, code, "icon_callback");
        break;
      case ELEMENT_TYPE_MOVING_IMAGE:
        pointer(&reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e)->x_callback, code, "x_callback");
        pointer(&reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e)->y_callback, code, "y_callback");
        break;
      default:
        break;
    }
  }
  // Parent, end and end-of-list records are passed over, as their pointers are null and pointer()
  // would reject them.
  for (MOUSERECT* r : m.mouse_list()) {
    if (r->rect_type == MOUSE_RECT_CHILD) pointer(&r->action.callback, code, "mouse callback");
    if (r->rect_type == MOUSE_RECT_TOOLTIP) {
      pointer(&r->action.tooltip_text, text, "tooltip text");
      pointer(&r->arg, data, "tooltip args");
    }
  }
}

TEST_P(Conformance, PeResourcesAndVersion) {
  const host::module_entry& entry = GetParam();
  pe::image f;
  ASSERT_TRUE(f.read_file(entry.file)) << f.error;
  std::vector<pe::resource> resources = f.resources();
  std::set<uint32_t> types;
  std::set<uint32_t> bitmap_ids;
  std::set<std::pair<uint32_t, uint32_t>> seen;
  // Points into resources, so that vector must stay unchanged until the version checks are done.
  const pe::resource* version = nullptr;
  for (const pe::resource& r : resources) {
    SCOPED_TRACE("resource " + std::to_string(r.type) + "/" + std::to_string(r.id));
    EXPECT_TRUE(r.type_name.empty() && r.type != 0) << "named type " << r.type_name;
    EXPECT_TRUE(r.id_name.empty() && r.id != 0) << "named resource " << r.id_name;
    EXPECT_EQ(r.language, 0x0409u);
    EXPECT_TRUE(seen.insert({r.type, r.id}).second) << "more than one language";
    types.insert(r.type);
    if (r.type == 2) bitmap_ids.insert(r.id);
    if (r.type == 16) version = &r;
  }
  // The set must match exactly, so a manifest or icon added by the build would fail here.
  EXPECT_EQ(types, (std::set<uint32_t>{2, 16}));
  host::module m;
  ASSERT_TRUE(m.load(entry.file)) << m.error();
  std::vector<uint32_t> loaded_ids = m.bitmap_ids();
  // The ids parsed from the file must agree with those the host finds in the loaded module.
  EXPECT_EQ(bitmap_ids, std::set<uint32_t>(loaded_ids.begin(), loaded_ids.end()));

  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->id, 1u);
  pe::version_node root;
  ASSERT_TRUE(pe::parse_version(version->data, root));
  EXPECT_EQ(root.key, "VS_VERSION_INFO");
  EXPECT_EQ(root.type, 0);
  // The table below reads up to offset 48 plus 4 bytes, so a shorter block has to stop the test.
  ASSERT_EQ(root.value.size(), 52u);
  struct field {
    size_t at;
    uint32_t value;
    const char* name;
  };
  // The word at offset 4 has no row and is not checked. A version is two 16-bit halves: 0x00010000
  // is 1 and 0, which with a zero LS word agrees with the "1.0" strings below.
  static const field fixed[] = {
      {0, 0xFEEF04BD, "signature"},      {8, 0x00010000, "file version MS"},
      {12, 0, "file version LS"},        {16, 0x00010000, "product version MS"},
      {20, 0, "product version LS"},     {24, 0x3F, "flags mask"},
      {28, 0, "flags"},                  {32, 0x00010004, "OS"},
      {36, 1, "type"},                   {40, 0, "subtype"},
      {44, 0, "date MS"},                {48, 0, "date LS"},
  };
  for (const field& x : fixed) EXPECT_EQ(le32(root.value, x.at), x.value) << x.name;

  const pe::version_node* strings = root.child("StringFileInfo");
  ASSERT_NE(strings, nullptr);
  const pe::version_node* table = strings->child("040904b0");
  ASSERT_NE(table, nullptr);
  for (const char* key : {"FileVersion", "ProductVersion"}) {
    const pe::version_node* v = table->child(key);
    ASSERT_NE(v, nullptr) << key;
    EXPECT_EQ(v->text(), "1.0") << key;
  }
  const pe::version_node* vars = root.child("VarFileInfo");
  ASSERT_NE(vars, nullptr);
  const pe::version_node* translation = vars->child("Translation");
  ASSERT_NE(translation, nullptr);
  // The same language and code page as the table key "040904b0", stored as two little-endian
  // 16-bit words: 0x0409, then 0x04B0.
  EXPECT_EQ(translation->value, (std::vector<uint8_t>{0x09, 0x04, 0xB0, 0x04}));
}

#else

// The shared object exports the two records and nothing else.
TEST_P(Conformance, ElfExportsOnlyTheTwoRecords) {
  // Works from the file alone and does not load the module.
  elf::image f;
  ASSERT_TRUE(f.read_file(GetParam().file)) << f.error;
  EXPECT_EQ(f.machine, 3) << "not i386";
  EXPECT_EQ(f.type, 3) << "not a shared object";
  std::map<std::string, elf::symbol> defined;
  // Undefined symbols are what the module imports, and local ones are not visible outside it, so
  // both are left out. The map sorts by name, which gives the fixed order compared below.
  for (const elf::symbol& s : f.dynamic_symbols)
    if (s.section != elf::SHN_UNDEF && s.binding != elf::STB_LOCAL)
      defined[s.name] = s;
  std::vector<std::string> names;
  for (const auto& [name, sym] : defined) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"ImportTable", "Linkage"}));
  for (const char* name : {"Linkage", "ImportTable"}) {
    SCOPED_TRACE(name);
    auto it = defined.find(name);
    // A missing symbol has already failed the name comparison; this only avoids dereferencing
    // end().
    if (it == defined.end()) continue;
    const elf::symbol& sym = it->second;
    EXPECT_EQ(sym.binding, elf::STB_GLOBAL);
    EXPECT_EQ(sym.type, elf::STT_OBJECT);
    // Compares the size stored in the module with the struct the tests use, so a difference in
    // record length shows up.
    EXPECT_EQ(sym.size, strcmp(name, "Linkage") == 0 ? sizeof(GAUGESLINKAGE) : sizeof(GAUGESIMPORT));
  }
}

#endif

INSTANTIATE_TEST_SUITE_P(AllModules, Conformance, ::testing::ValuesIn(modules()), entry_name);

// An empty list would leave the suite with no cases and nothing to fail, so this separate test
// catches it.
TEST(ConformanceSet, EveryShippedModuleIsListed) { EXPECT_FALSE(modules().empty()); }

}  // namespace
