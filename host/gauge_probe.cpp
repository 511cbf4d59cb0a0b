// gauge_probe: loads a gauge module the way the host does and prints what
// it finds: the records, the element chain, the click areas and the bitmaps.
#include <stdio.h>

#include "host.h"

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

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: gauge_probe <module file>\n");
    return 2;
  }
  host::sound_library::use(host::sound_library::full);
  host::module m;
  if (!m.load(argv[1])) {
    fprintf(stderr, "%s: %s\n", argv[1], m.error().c_str());
    return 1;
  }
  GAUGESLINKAGE* l = m.linkage();
  GAUGEHDR* h = m.header();
  printf("Linkage: module id 0x%X, version 0x%X, flags %u, priority %u\n", l->module_id,
         l->version, l->flags, l->priority);
  printf("gauge \"%s\", header version 0x%X, fixed %u\n", h->gauge_name, h->header_version,
         h->fixed_100);
  int i = 0;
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
    if (dib.size() >= 40) {
      w = *reinterpret_cast<int32_t*>(&dib[4]);
      hgt = *reinterpret_cast<int32_t*>(&dib[8]);
      bpp = *reinterpret_cast<uint16_t*>(&dib[14]);
    }
    printf("bitmap 0x%X: %d x %d, %u bits\n", id, w, hgt, bpp);
  }
  m.start();
  m.kill();
  printf("one start and kill: %zu key events, %zu lookups, %d sound calls\n",
         host::simulator::get().events.size(), host::simulator::get().lookups.size(),
         static_cast<int>(host::simulator::get().sounds.size()));
  return 0;
}
