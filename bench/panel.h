// The panel as the host runs it: every built module loaded, shown and driven
// frame by frame. Shared by the Google Benchmark program (linux32) and the
// timing harness that runs under Wine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host.h"

namespace bench {

struct shown_module {
  host::module_entry entry;
  std::unique_ptr<host::module> m;
  std::vector<ELEMENT_HEADER*> chain;
};

// Every built module, loaded and started with the sound library as `v`
// makes it, killed and unloaded at the end.
class panel {
 public:
  explicit panel(host::sound_library::variant v);
  ~panel();
  panel(const panel&) = delete;
  panel& operator=(const panel&) = delete;

  size_t size() const { return modules_.size(); }
  const shown_module& at(size_t i) const { return modules_[i]; }

  // One frame of one module: pre-update, every element callback once
  // (both of a moving image), pre-draw.
  void frame(size_t i);
  // One frame of the whole panel.
  void frame();

 private:
  std::vector<shown_module> modules_;
};

// The simulator's logs grow with every call; a long run clears them.
void clear_logs();

// File size and the bytes of its bitmap resources.
struct module_size {
  long file = 0;
  long bitmaps = 0;
};
module_size size_of(const host::module_entry& entry);

}  // namespace bench
