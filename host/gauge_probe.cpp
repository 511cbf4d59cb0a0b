// gauge_probe: loads a gauge module the way the host does and prints what
// it finds: the records, the element chain, the click areas and the bitmaps.
// With --words it prints every word of every record instead, each pointer
// as what it points to, so two builds can be compared record for record.
#include <stdio.h>
#include <string.h>

#include <map>

#include "host.h"

// A type outside the five known ones is no error here; it prints as "unknown" and the listing goes
// on.
static const char* kind_name(uint32_t type) {
  switch (type) {
    case ELEMENT_TYPE_STATIC_IMAGE: return "static image";
    case ELEMENT_TYPE_NEEDLE: return "needle";
    case ELEMENT_TYPE_STRING: return "string";
    case ELEMENT_TYPE_ICON: return "icon";
    case ELEMENT_TYPE_MOVING_IMAGE: return "moving image";
  }
  return "unknown";
}

namespace {

// Prints records word by word; a pointer word is printed by what it points to.
class word_dump {
 public:
  // The chain is walked once and kept, so an element has the same index throughout the dump. The
  // module is held by reference and must stay loaded while the dump runs.
  explicit word_dump(host::module& m) : m_(m), chain_(m.chain()) {}

  // The order of the records is part of the output: code() hands out numbers as callbacks turn up,
  // so moving a step would renumber them and make two dumps differ for no real reason.
  void run() {
    GAUGESLINKAGE* l = m_.linkage();
    GAUGEHDR* h = m_.header();
    // Map keys count 32-bit words from 1, so key 2 is the word at byte offset 4. A braced list is
    // evaluated left to right, so module_init is numbered before module_deinit.
    record("Linkage", l, sizeof *l, {{2, code(reinterpret_cast<void*>(l->module_init))},
                                     {3, code(reinterpret_cast<void*>(l->module_deinit))},
                                     {7, l->gauge_headers[0] == h ? "header" : "other header"}});
    record("GAUGEHDR", h, sizeof *h, {{2, quoted(h->gauge_name)},
                                      {3, "-> " + element_name(*h->element_list)},
                                      {21, "mouse list"},
                                      {22, code(reinterpret_cast<void*>(h->gauge_callback))}});
    for (size_t i = 0; i < chain_.size(); ++i) element(i, chain_[i]);
    int i = 0;
    for (MOUSERECT* r : m_.mouse_list()) {
      std::map<int, std::string> ptrs;
      // Word 10 holds either a text or a callback, and the record kind decides which; reading it
      // the wrong way would print code bytes as a string.
      if (r->rect_type == MOUSE_RECT_TOOLTIP) {
        ptrs[10] = quoted(r->action.tooltip_text);
        const uint32_t* args = static_cast<const uint32_t*>(r->arg);
        // A non-null argument pointer must lead to at least four words, because four are read.
        ptrs[11] = args ? "args {" + words(args, 4) + "}" : "null";
      } else if (r->action.callback != nullptr) {
        // A null callback gets no entry in the map, so the word prints as a plain 0.
        ptrs[10] = code(reinterpret_cast<void*>(r->action.callback));
      }
      record("mouse " + std::to_string(i++), r, sizeof *r, ptrs);
    }
  }

 private:
  // Names the pointer words that all elements share, then adds those of the element's own type and
  // widens size to its full record. With an unknown type just the common header words are printed.
  void element(size_t index, ELEMENT_HEADER* e) {
    std::map<int, std::string> ptrs;
    ptrs[9] = e->gauge_header == m_.header() ? "header" : "other header";
    if (e->next_list != nullptr)
      ptrs[11] = "-> {" + element_name(e->next_list[0]) + ", " + element_name(e->next_list[1]) + "}";
    ptrs[12] = e->failure_list ? "failures {" + words(e->failure_list, 3) + "}" : "null";
    size_t size = sizeof(ELEMENT_HEADER);
    switch (e->element_type) {
      case ELEMENT_TYPE_STATIC_IMAGE: size = sizeof(ELEMENT_STATIC_IMAGE); break;
      case ELEMENT_TYPE_NEEDLE: {
        auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(e);
        size = sizeof *n;
        // A table entry takes six words, so eight calibration points print as 48 words.
        ptrs[29] = "table {" + words(n->nonlinearity, n->nonlinearity_count * 6) + "}";
        ptrs[57] = code(reinterpret_cast<void*>(n->needle_callback));
        break;
      }
      case ELEMENT_TYPE_STRING: {
        auto* s = reinterpret_cast<ELEMENT_STRING*>(e);
        size = sizeof *s;
        ptrs[79] = code(reinterpret_cast<void*>(s->string_callback));
        break;
      }
      case ELEMENT_TYPE_ICON: {
        auto* c = reinterpret_cast<ELEMENT_ICON*>(e);
        size = sizeof *c;
        ptrs[34] = code(reinterpret_cast<void*>(c->icon_callback));
        break;
      }
      case ELEMENT_TYPE_MOVING_IMAGE: {
        auto* v = reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e);
        size = sizeof *v;
        ptrs[62] = code(reinterpret_cast<void*>(v->x_callback));
        ptrs[63] = code(reinterpret_cast<void*>(v->y_callback));
        break;
      }
    }
    record(element_name(e), e, size, ptrs);
    (void)index;
  }

  // A word with an entry in ptrs prints as that text in brackets, whatever its value, which keeps
  // load addresses out of the output. Words without an entry print in hex, so a pointer missing
  // from the map would change with the load address.
  void record(const std::string& name, const void* rec, size_t size,
              const std::map<int, std::string>& ptrs) {
    const uint32_t* w = static_cast<const uint32_t*>(rec);
    printf("%s:", name.c_str());
    for (size_t i = 0; i < size / 4; ++i) {
      auto p = ptrs.find(static_cast<int>(i) + 1);
      if (p != ptrs.end()) printf(" [%s]", p->second.c_str());
      else if (w[i] == 0) printf(" 0");
      else printf(" %08X", w[i]);
    }
    printf("\n");
  }

  // Finds the element by address. The chain follows just the first next_list entry, so a second
  // entry that leads elsewhere shows as "foreign element".
  std::string element_name(ELEMENT_HEADER* e) const {
    if (e == nullptr) return "null";
    for (size_t i = 0; i < chain_.size(); ++i)
      if (chain_[i] == e) return "element " + std::to_string(i);
    return "foreign element";
  }
  // Callbacks numbered by first appearance, so that sharing shows.
  std::string code(void* f) {
    if (f == nullptr) return "null";
    // emplace leaves an existing entry alone, so a callback seen before keeps its number. The size
    // is taken before the insertion: the first new address gets 0, the next new one 1.
    auto [it, added] = code_.emplace(f, static_cast<int>(code_.size()));
    return "code " + std::to_string(it->second);
  }
  static std::string quoted(const char* s) { return s ? "\"" + std::string(s) + "\"" : "null"; }
  static std::string words(const void* p, size_t n) {
    std::string out;
    char b[16];
    for (size_t i = 0; i < n; ++i) {
      // The longest piece is a space, eight hex digits and the NUL, ten bytes in a buffer of
      // sixteen.
      snprintf(b, sizeof b, "%s%X", i ? " " : "", static_cast<const uint32_t*>(p)[i]);
      out += b;
    }
    return out;
  }

  host::module& m_;
  std::vector<ELEMENT_HEADER*> chain_;
  std::map<void*, int> code_;
};

}  // namespace

int main(int argc, char** argv) {
  const bool words = argc == 3 && strcmp(argv[1], "--words") == 0;
  if (argc != 2 && !words) {
    fprintf(stderr, "usage: gauge_probe [--words] <module file>\n");
    return 2;
  }
  const char* path = argv[argc - 1];
  // Must come before load, which already runs module_init; a search folder set later would miss
  // anything loaded there.
  host::sound_library::use(host::sound_library::full);
  host::module m;
  if (!m.load(path)) {
    fprintf(stderr, "%s: %s\n", path, m.error().c_str());
    return 1;
  }
  // Returns before start and kill, so the dump shows the records as module_init left them, without
  // changes from the gauge callback.
  if (words) {
    word_dump(m).run();
    return 0;
  }
  GAUGESLINKAGE* l = m.linkage();
  GAUGEHDR* h = m.header();
  printf("Linkage: module id 0x%X, version 0x%X, flags %u, priority %u\n", l->module_id,
         l->version, l->flags, l->priority);
  printf("gauge \"%s\", header version 0x%X, fixed %u\n", h->gauge_name, h->header_version,
         h->fixed_100);
  int i = 0;
  // Reads var through the static image type whatever the element is, which relies on var sitting
  // at the same offset in the other element types.
  for (ELEMENT_HEADER* e : m.chain())
    printf("element %d: %s, bitmap 0x%X at (%d,%d), pivot (%d,%d), flags 0x%X, token %d\n", i++,
           kind_name(e->element_type), e->bitmap_id, e->pos_x, e->pos_y, e->pivot_x, e->pivot_y,
           e->image_flags, reinterpret_cast<ELEMENT_STATIC_IMAGE*>(e)->var.token);
  for (MOUSERECT* r : m.mouse_list()) {
    printf("mouse record kind %u box (%d,%d,%d,%d) cursor %d flags 0x%08X", r->rect_type, r->x,
           r->y, r->w, r->h, r->cursor, r->event_flags);
    if (r->rect_type == MOUSE_RECT_TOOLTIP) printf(" tooltip \"%s\"", r->action.tooltip_text);
    printf("\n");
  }
  for (uint32_t id : m.bitmap_ids()) {
    std::vector<uint8_t> dib = m.bitmap(id);
    int32_t w = 0, hgt = 0;
    uint16_t bpp = 0;
    // A DIB starts with a 40-byte info header: width at byte 4, height at 8, bits per pixel at 14.
    // Shorter data prints as zeros instead of being read past its end.
    if (dib.size() >= 40) {
      w = *reinterpret_cast<int32_t*>(&dib[4]);
      hgt = *reinterpret_cast<int32_t*>(&dib[8]);
      bpp = *reinterpret_cast<uint16_t*>(&dib[14]);
    }
    printf("bitmap 0x%X: %d x %d, %u bits\n", id, w, hgt, bpp);
  }
  // The logs are not cleared first, so the counts below also include calls made during
  // module_init.
  m.start();
  m.kill();
  printf("one start and kill: %zu key events, %zu lookups, %d sound calls\n",
         host::simulator::get().events.size(), host::simulator::get().lookups.size(),
         static_cast<int>(host::simulator::get().sounds.size()));
  return 0;
}
