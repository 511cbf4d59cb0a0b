// The stand-in host: loads a gauge module and plays the simulator's part.
// It keeps the simulator variables by token, answers the panel services,
// logs key events, variable lookups and named variables, drives the gauge
// callback, evaluates elements along the chain, hit-tests click areas and
// reads the module's bitmaps.
//
// Host choices the modules rely on (stated in the README too):
// - PANELS: trigger_key_event, lookup_var, register_var_by_name,
//   unregister_var_by_name in its first four words, all standard call.
// - Text buffers of TEXT_BUFFER_CAPACITY bytes, guarded against overruns.
// - VAR_NONE holds 0.0 unless a test sets it (`set_none_value`).
// - An icon index is rounded down to a whole image and clamped to the
//   icon's images; NaN shows image 0 (`icon_image`).
#pragma once

#include <stdint.h>

#include <map>
#include <string>
#include <vector>

#include "gauge_records.h"

namespace host {

struct key_event {
  uint32_t id;
  uint32_t value;
};

struct named_variable {
  void* flag;
  int32_t type_code;
  std::string name;
};

// One sound-library call, as the Chimebox stand-in reported it.
struct sound_call {
  enum kind_t { play = 0, terminate = 1, stale = 2 } kind;
  std::string path;
  bool text_empty;  // the text was a non-null empty string
  int32_t number;
};

// The simulator: variable store and logs shared by every loaded module.
class simulator {
 public:
  static simulator& get();

  void reset();  // clears variables and logs

  void set(int32_t token, double value);
  void set_bits(int32_t token, uint64_t bits);  // raw 64-bit pattern (NaN, BCD words)
  double get(int32_t token) const;
  uint64_t get_bits(int32_t token) const;
  void set_none_value(double value) { set(0, value); }

  std::vector<key_event> events;
  std::vector<int32_t> lookups;            // token of every lookup_var, in order
  std::vector<MODULE_VAR*> lookup_records;  // the record of every lookup_var
  std::map<std::string, named_variable> named;  // registered, not yet withdrawn
  std::vector<std::string> unregistered;
  std::vector<sound_call> sounds;
  int32_t service_result = 0;  // what every service returns

  PANELS* panels() { return &panels_; }

  // Counts of the sound calls of one kind.
  int count_sounds(sound_call::kind_t kind) const;
  std::vector<std::string> played_paths() const;

 private:
  simulator();
  std::map<int32_t, uint64_t> vars_;
  PANELS panels_;
};

// The sound library's availability, the same calls on both builds. On
// win32 it steers the real loader's search (SetDllDirectoryA); on linux32
// the loader stand-in.
namespace sound_library {
enum variant { full, without_play, without_terminate, absent };
void use(variant v);
// Whether "Chimebox" is loaded in the process right now.
bool loaded();
// References held on it, where the build can tell (-1 where it cannot).
int32_t references();
// Unloads it whatever its count, where the build can (returns false where not).
bool force_unload();
}  // namespace sound_library

// A loaded gauge module.
class module {
 public:
  module() = default;
  explicit module(const std::string& path) { load(path); }
  ~module() { unload(); }
  module(const module&) = delete;
  module& operator=(const module&) = delete;

  // Loads the file, finds its two records, writes the services table into
  // ImportTable and calls module_init. Returns false with `error()` set.
  bool load(const std::string& path);
  // Calls module_deinit and unloads.
  void unload();
  bool loaded() const { return handle_ != nullptr; }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }
  void* os_handle() const { return handle_; }

  GAUGESLINKAGE* linkage() const { return linkage_; }
  GAUGESIMPORT* import_table() const { return import_; }
  GAUGEHDR* header() const { return linkage_ ? linkage_->gauge_headers[0] : nullptr; }

  // Calls the gauge callback with any service number.
  void service(int32_t number, uint32_t extra = 0);
  void install() { service(PANEL_SERVICE_PRE_INSTALL); }
  void initialize() { service(PANEL_SERVICE_PRE_INITIALIZE); }
  void update() { service(PANEL_SERVICE_PRE_UPDATE); }
  void draw() { service(PANEL_SERVICE_PRE_DRAW); }
  void kill() { service(PANEL_SERVICE_PRE_KILL); }
  // install, initialize, update, draw: a gauge the host has just shown.
  void start();

  // The element chain from the root, in drawing order.
  std::vector<ELEMENT_HEADER*> chain() const;
  ELEMENT_HEADER* element(size_t index) const;

  // Refreshes the element's embedded variable(s) from the store and calls
  // its callback (x callback for a moving image). Elements without a
  // callback return their own value. A string element gets a guarded text
  // buffer; `text()` then holds what it wrote.
  double evaluate(ELEMENT_HEADER* element);
  double evaluate(size_t index) { return evaluate(element(index)); }
  double evaluate_y(ELEMENT_HEADER* moving_image);  // y callback
  const std::string& text() const { return text_; }
  bool text_overrun() const { return text_overrun_; }
  // When set, string elements get a null buffer instead.
  void set_null_text_buffer(bool null_buffer) { null_text_buffer_ = null_buffer; }

  // The click-area list as stored, from parent begin to end of list.
  std::vector<MOUSERECT*> mouse_list() const;
  // The tooltip text, or null.
  const char* tooltip() const;
  // Calls the callback of the child whose box holds the point (half-open
  // boxes); returns the number of callbacks called (0 or 1). `result`
  // gets the full 32-bit return.
  int click(int32_t x, int32_t y, uint32_t flags = MOUSE_FLAGS_CLICK, int32_t* result = nullptr);

  // Bitmap resources: their ids, and the DIB (info header, palette, rows)
  // of one id; empty when absent.
  std::vector<uint32_t> bitmap_ids() const;
  std::vector<uint8_t> bitmap(uint32_t id) const;
  // The language of a bitmap resource (0 where the build has none).
  uint16_t bitmap_language(uint32_t id) const;
  // The version resource's bytes (empty on linux32).
  std::vector<uint8_t> version_resource() const;

 private:
  void refresh(MODULE_VAR* var);
  void* handle_ = nullptr;
  std::string path_;
  std::string error_;
  GAUGESLINKAGE* linkage_ = nullptr;
  GAUGESIMPORT* import_ = nullptr;
  std::string text_;
  bool text_overrun_ = false;
  bool null_text_buffer_ = false;
};

// What the host draws for an icon whose callback returned `value`.
int icon_image(double value, int32_t image_count);

// A clean start for one test: forgets every variable, log and loader fault
// (and, on linux32, the loader stand-in's counts) and makes the sound library
// variant `v` the one found.
void reset(sound_library::variant v = sound_library::full);

// The shipped modules as the build listed them.
struct module_entry {
  std::string name;         // gauge name
  std::string file;         // module file
  std::string bitmaps_dir;  // the design's bitmaps folder
  std::string design_dir;   // the design's source folder
  // The gauge name, numbered from _2 where an earlier module has the same
  // name (the two orvik_tacan), for file names and reports.
  std::string label;
};
std::vector<module_entry> built_modules();
// Path of a shipped module by gauge name (the first, for orvik_tacan).
std::string module_path(const std::string& gauge_name);
// Path of a test-only module (tests/fixture) by its name.
std::string test_module_path(const std::string& name);
// Path of a file the build made, relative to the build folder.
std::string build_path(const std::string& relative);

}  // namespace host
