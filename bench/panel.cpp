/*
 * Loads the built modules into the simulator, replays the host's calls on them frame by frame, and
 * measures a module file against its bitmaps. The constructor resets the simulator and selects the
 * library variant before any module loads, then keeps each element chain for frame() to walk. Logs
 * are cleared last, so start-up calls stay out of later counts.
 */
#include "panel.h"

#include <stdio.h>

namespace bench {

panel::panel(host::sound_library::variant v) {
  host::simulator::get().reset();
  host::sound_library::use(v);
  for (const host::module_entry& e : host::built_modules()) {
    shown_module s{e, std::make_unique<host::module>(), {}};
    if (!s.m->load(e.file)) {
      fprintf(stderr, "%s: %s\n", e.file.c_str(), s.m->error().c_str());
      // A failed module gets no slot: if the second of three fails, index 1 holds the third.
      continue;
    }
    s.m->start();
    s.chain = s.m->chain();
    modules_.push_back(std::move(s));
  }
  clear_logs();
}

panel::~panel() {
  for (shown_module& s : modules_) {
    s.m->kill();
    s.m->unload();
  }
  clear_logs();
}

void panel::frame(size_t i) {
  shown_module& s = modules_[i];
  s.m->update();
  for (ELEMENT_HEADER* e : s.chain) {
    s.m->evaluate(e);
    if (e->element_type == ELEMENT_TYPE_MOVING_IMAGE) s.m->evaluate_y(e);
  }
  s.m->draw();
}

void panel::frame() {
  for (size_t i = 0; i < modules_.size(); ++i) frame(i);
}

void clear_logs() {
  host::simulator& sim = host::simulator::get();
  sim.events.clear();
  sim.lookups.clear();
  sim.lookup_records.clear();
  sim.sounds.clear();
  sim.unregistered.clear();
}

module_size size_of(const host::module_entry& entry) {
  module_size s;
  if (FILE* f = fopen(entry.file.c_str(), "rb")) {
    fseek(f, 0, SEEK_END);
    s.file = ftell(f);
    fclose(f);
  }
  host::module m;
  if (m.load(entry.file))
    for (uint32_t id : m.bitmap_ids()) s.bitmaps += static_cast<long>(m.bitmap(id).size());
  return s;
}

}  // namespace bench
