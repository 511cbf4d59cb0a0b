/*
 * Loads a gauge module through the system loader, hands it a table of services and calls it as a
 * simulator would. Loading fills the import table before module_init runs; the service calls then
 * go to the gauge callback, while evaluation copies variable values from the store into an element
 * before running its callback. Service and sound calls are logged in one simulator object that all
 * modules share, so tests must reset it between runs. Resources come from the module itself on
 * Windows and from a bitmaps folder beside it elsewhere.
 */
#include "host.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <dlfcn.h>

#include "kernel_standin.h"
#endif

#ifndef GAUGE_BUILD_DIR
#error "GAUGE_BUILD_DIR names the build folder"
#endif

namespace host {

namespace {

// A build path as the running platform opens it: under Wine the unix
// root is drive Z:.
std::string native_path(const std::string& path) {
#ifdef _WIN32
  // Just a path with a leading slash is changed: /build/a.gau becomes Z:\build\a.gau. The result
  // no longer starts with a slash, so converting it again, as load does with a path from
  // build_path, changes nothing.
  if (!path.empty() && path[0] == '/') {
    std::string p = "Z:" + path;
    std::replace(p.begin(), p.end(), '/', '\\');
    return p;
  }
#endif
  return path;
}

// The event is logged and has no effect on the variables. The return value is whatever
// service_result holds, so a test can make the services report another result.
int32_t GAUGE_CALL service_trigger_key_event(uint32_t event_id, uint32_t value) {
  simulator& sim = simulator::get();
  sim.events.push_back({event_id, value});
  return sim.service_result;
}

// Copies the stored 64 bits unchanged, so NaN patterns and packed words survive. The log keeps the
// record's address, not a copy, so a later look at it sees the record's current contents.
int32_t GAUGE_CALL service_lookup_var(MODULE_VAR* var) {
  simulator& sim = simulator::get();
  sim.lookups.push_back(var->token);
  sim.lookup_records.push_back(var);
  uint64_t bits = sim.get_bits(var->token);
  memcpy(&var->value, &bits, sizeof bits);
  return sim.service_result;
}

// Registering a name again replaces its earlier entry. The flag pointer is stored but not written
// through.
int32_t GAUGE_CALL service_register_var_by_name(void* flag, int32_t type_code, const char* name) {
  simulator& sim = simulator::get();
  sim.named[name] = {flag, type_code, name};
  return sim.service_result;
}

// Erasing an unknown name does nothing, yet the name is still logged, so a repeated or unmatched
// withdrawal stays visible.
int32_t GAUGE_CALL service_unregister_var_by_name(const char* name) {
  simulator& sim = simulator::get();
  sim.named.erase(name);
  sim.unregistered.push_back(name);
  return sim.service_result;
}

// Extra bytes behind the text buffer, filled with a non-zero pattern so that even a single NUL
// written past the end shows.
constexpr size_t TEXT_GUARD = 32;
constexpr uint8_t GUARD_BYTE = 0xA5;

}  // namespace

// ---- simulator ----

simulator::simulator()
    : panels_{service_trigger_key_event, service_lookup_var, service_register_var_by_name,
              service_unregister_var_by_name} {}

// Built on the first call, so it exists whenever a module or the sound sink first asks for it.
simulator& simulator::get() {
  static simulator sim;
  return sim;
}

// Leaves the services table in place, so modules already loaded keep a valid pointer to it.
void simulator::reset() {
  vars_.clear();
  events.clear();
  lookups.clear();
  lookup_records.clear();
  named.clear();
  unregistered.clear();
  sounds.clear();
  service_result = 0;
}

void simulator::set(int32_t token, double value) {
  uint64_t bits;
  memcpy(&bits, &value, sizeof bits);
  vars_[token] = bits;
}

void simulator::set_bits(int32_t token, uint64_t bits) { vars_[token] = bits; }

// A token that was never set reads as all zero bits, which is 0.0 as a double; the lookup does not
// add it to the store.
uint64_t simulator::get_bits(int32_t token) const {
  auto it = vars_.find(token);
  return it == vars_.end() ? 0 : it->second;
}

double simulator::get(int32_t token) const {
  uint64_t bits = get_bits(token);
  double value;
  memcpy(&value, &bits, sizeof value);
  return value;
}

int simulator::count_sounds(sound_call::kind_t kind) const {
  return static_cast<int>(std::count_if(sounds.begin(), sounds.end(),
                                        [kind](const sound_call& c) { return c.kind == kind; }));
}

// Paths come in call order and repeats are kept, so a sound played twice appears twice.
std::vector<std::string> simulator::played_paths() const {
  std::vector<std::string> paths;
  for (const sound_call& c : sounds)
    if (c.kind == sound_call::play) paths.push_back(c.path);
  return paths;
}

// ---- sound library ----

namespace sound_library {

static const char* variant_dir(variant v) {
  switch (v) {
    case full: return "full";
    case without_play: return "without_play";
    case without_terminate: return "without_terminate";
    case absent: break;
  }
  return "absent";
}

// Changes where later loads search; a library already in the process stays loaded. The absent
// variant also gets a folder name, so the search is still steered away from the other variants.
void use(variant v) {
  std::string dir = std::string(GAUGE_BUILD_DIR) + "/chimebox/" + variant_dir(v);
#ifdef _WIN32
  SetDllDirectoryA(native_path(dir).c_str());
#else
  standin_set_library_dir(dir.c_str());
#endif
}

bool loaded() {
#ifdef _WIN32
  // GetModuleHandleA adds no reference, so asking does not keep the library loaded.
  return GetModuleHandleA("Chimebox") != nullptr;
#else
  return standin_reference_count("Chimebox") > 0;
#endif
}

int32_t references() {
#ifdef _WIN32
  return -1;
#else
  return standin_reference_count("Chimebox");
#endif
}

// On Windows each FreeLibrary drops one reference and the loop runs until the name is no longer
// found: a library held three times takes three passes.
bool force_unload() {
#ifdef _WIN32
  while (HMODULE h = GetModuleHandleA("Chimebox")) FreeLibrary(h);
#else
  standin_force_unload("Chimebox");
#endif
  return true;
}

}  // namespace sound_library

// ---- module ----

bool module::load(const std::string& path) {
  // Releases the previous module first, including its module_deinit, so one object holds at most
  // one module.
  unload();
  path_ = path;
  error_.clear();
#ifdef _WIN32
  HMODULE h = LoadLibraryA(native_path(path).c_str());
  if (h == nullptr) {
    error_ = "LoadLibrary failed with error " + std::to_string(GetLastError());
    return false;
  }
  handle_ = h;
  linkage_ = reinterpret_cast<GAUGESLINKAGE*>(GetProcAddress(h, "Linkage"));
  import_ = reinterpret_cast<GAUGESIMPORT*>(GetProcAddress(h, "ImportTable"));
#else
  void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (h == nullptr) {
    error_ = dlerror();
    return false;
  }
  handle_ = h;
  linkage_ = static_cast<GAUGESLINKAGE*>(dlsym(h, "Linkage"));
  import_ = static_cast<GAUGESIMPORT*>(dlsym(h, "ImportTable"));
#endif
  // The handle is already stored, so unload can release the file. It does not touch the error
  // text, which therefore still reaches the caller.
  if (linkage_ == nullptr || import_ == nullptr) {
    error_ = "the module lacks Linkage or ImportTable";
    unload();
    return false;
  }
  // Written before module_init runs, so that the module can already call the services from there.
  import_->entries[0].panels = simulator::get().panels();
  if (linkage_->module_init != nullptr) linkage_->module_init();
  return true;
}

void module::unload() {
  if (handle_ == nullptr) return;
  // Has to run while the module is still mapped; after the library is released its code and
  // records may be gone.
  if (linkage_ != nullptr && linkage_->module_deinit != nullptr) linkage_->module_deinit();
#ifdef _WIN32
  FreeLibrary(static_cast<HMODULE>(handle_));
#else
  dlclose(handle_);
#endif
  // The two record pointers led into the module's memory. Clearing them makes header() return
  // null, and a null handle turns a second unload, or the destructor's, into a no-op.
  handle_ = nullptr;
  linkage_ = nullptr;
  import_ = nullptr;
}

// Needs a loaded module whose header has a gauge callback.
void module::service(int32_t number, uint32_t extra) {
  GAUGEHDR* h = header();
  h->gauge_callback(h, number, extra);
}

void module::start() {
  install();
  initialize();
  update();
  draw();
}

std::vector<ELEMENT_HEADER*> module::chain() const {
  std::vector<ELEMENT_HEADER*> elements;
  GAUGEHDR* h = header();
  if (h == nullptr || h->element_list == nullptr) return elements;
  // Follows the first entry of next_list. The limit of 64 ends the walk when a list loops back on
  // itself.
  for (ELEMENT_HEADER* e = *h->element_list; e != nullptr && elements.size() < 64;) {
    elements.push_back(e);
    e = e->next_list != nullptr ? e->next_list[0] : nullptr;
  }
  return elements;
}

ELEMENT_HEADER* module::element(size_t index) const {
  std::vector<ELEMENT_HEADER*> c = chain();
  return index < c.size() ? c[index] : nullptr;
}

// Reads the store directly instead of going through the lookup service, so the host's own
// refreshes do not appear in the lookup log.
void module::refresh(MODULE_VAR* var) {
  uint64_t bits = simulator::get().get_bits(var->token);
  memcpy(&var->value, &bits, sizeof bits);
}

double module::evaluate(ELEMENT_HEADER* e) {
  auto* image = reinterpret_cast<ELEMENT_STATIC_IMAGE*>(e);
  refresh(&image->var);
  ELEMENT_CALLBACK callback = nullptr;
  switch (e->element_type) {
    case ELEMENT_TYPE_NEEDLE:
      callback = reinterpret_cast<ELEMENT_NEEDLE*>(e)->needle_callback;
      break;
    case ELEMENT_TYPE_ICON:
      callback = reinterpret_cast<ELEMENT_ICON*>(e)->icon_callback;
      break;
    case ELEMENT_TYPE_MOVING_IMAGE: {
      auto* moving = reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e);
      // The x callback can read either variable, so both are brought up to date before it runs.
      refresh(&moving->y_var);
      callback = moving->x_callback;
      break;
    }
    case ELEMENT_TYPE_STRING: {
      auto* str = reinterpret_cast<ELEMENT_STRING*>(e);
      uint8_t buffer[TEXT_BUFFER_CAPACITY + TEXT_GUARD];
      memset(buffer, GUARD_BYTE, sizeof buffer);
      // A callback that writes nothing then leaves an empty text, not a run of guard bytes. With
      // the null buffer option the text is empty for the same reason.
      buffer[0] = 0;
      str->text_buffer = null_text_buffer_ ? nullptr : reinterpret_cast<char*>(buffer);
      double result = str->string_callback ? str->string_callback(e) : 0.0;
      // The buffer lives on this function's stack, so the element must not keep a pointer to it
      // after the return.
      str->text_buffer = nullptr;
      text_overrun_ = false;
      for (size_t i = TEXT_BUFFER_CAPACITY; i < sizeof buffer; ++i)
        if (buffer[i] != GUARD_BYTE) text_overrun_ = true;
      // The search stops at the capacity, so a text without a NUL is cut there and reported as an
      // overrun, even when the guard bytes are intact.
      size_t len = strnlen(reinterpret_cast<char*>(buffer), TEXT_BUFFER_CAPACITY);
      if (len == TEXT_BUFFER_CAPACITY) text_overrun_ = true;  // no terminating NUL
      text_.assign(reinterpret_cast<char*>(buffer), len);
      return result;
    }
    default:
      break;
  }
  // Without a callback the freshly copied variable value is the result.
  return callback != nullptr ? callback(e) : image->var.value;
}

// The caller must pass a moving image, since the type is not checked before the cast.
double module::evaluate_y(ELEMENT_HEADER* e) {
  auto* moving = reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e);
  refresh(&moving->x_var);
  refresh(&moving->y_var);
  return moving->y_callback != nullptr ? moving->y_callback(e) : moving->y_var.value;
}

std::vector<MOUSERECT*> module::mouse_list() const {
  std::vector<MOUSERECT*> list;
  GAUGEHDR* h = header();
  if (h == nullptr || h->mouse_rects == nullptr) return list;
  // The end record is included in the result. The limit of 64 bounds the walk when no end record
  // turns up.
  for (MOUSERECT* r = h->mouse_rects; list.size() < 64; ++r) {
    list.push_back(r);
    if (r->rect_type == MOUSE_RECT_EOL) break;
  }
  return list;
}

const char* module::tooltip() const {
  for (MOUSERECT* r : mouse_list())
    if (r->rect_type == MOUSE_RECT_TOOLTIP) return r->action.tooltip_text;
  return nullptr;
}

// The first child that holds the point wins, so list order decides between overlapping boxes. With
// x 10 and width 5, points 10 to 14 hit and 15 misses. Box positions are used as stored, without
// adding the parent's, and flags are passed on without comparing them to event_flags.
int module::click(int32_t x, int32_t y, uint32_t flags, int32_t* result) {
  for (MOUSERECT* r : mouse_list()) {
    if (r->rect_type != MOUSE_RECT_CHILD) continue;
    if (x < r->x || y < r->y || x >= r->x + r->w || y >= r->y + r->h) continue;
    PIXPOINT point{x, y};
    int32_t r32 = r->action.callback(&point, flags);
    if (result != nullptr) *result = r32;
    return 1;
  }
  return 0;
}

#ifdef _WIN32

namespace {
// Windows passes an integer id in place of the name pointer. Resources with real string names have
// no number and are skipped; returning TRUE keeps the enumeration going.
BOOL CALLBACK collect_id(HMODULE, LPCSTR, LPSTR name, LONG_PTR param) {
  if (IS_INTRESOURCE(name))
    reinterpret_cast<std::vector<uint32_t>*>(param)->push_back(
        static_cast<uint32_t>(reinterpret_cast<uintptr_t>(name)));
  return TRUE;
}
// Each call overwrites the last, so with several languages the one enumerated last remains.
BOOL CALLBACK collect_language(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR param) {
  *reinterpret_cast<uint16_t*>(param) = language;
  return TRUE;
}
// Returns a copy, so the bytes outlive the module. The locked resource belongs to the module and
// needs no release.
std::vector<uint8_t> resource_bytes(void* handle, LPCSTR type, uint32_t id) {
  HMODULE h = static_cast<HMODULE>(handle);
  HRSRC r = FindResourceA(h, MAKEINTRESOURCEA(id), type);
  if (r == nullptr) return {};
  HGLOBAL g = LoadResource(h, r);
  const uint8_t* p = static_cast<const uint8_t*>(LockResource(g));
  return std::vector<uint8_t>(p, p + SizeofResource(h, r));
}
}  // namespace

// Type 2 is RT_BITMAP. Sorting makes the order independent of how the resources are enumerated.
std::vector<uint32_t> module::bitmap_ids() const {
  std::vector<uint32_t> ids;
  EnumResourceNamesA(static_cast<HMODULE>(handle_), MAKEINTRESOURCEA(2), collect_id,
                     reinterpret_cast<LONG_PTR>(&ids));
  std::sort(ids.begin(), ids.end());
  return ids;
}

// A bitmap resource is stored without a file header, so these bytes start at the info header, as
// in the other build.
std::vector<uint8_t> module::bitmap(uint32_t id) const {
  return resource_bytes(handle_, MAKEINTRESOURCEA(2), id);
}

uint16_t module::bitmap_language(uint32_t id) const {
  uint16_t language = 0;
  EnumResourceLanguagesA(static_cast<HMODULE>(handle_), MAKEINTRESOURCEA(2), MAKEINTRESOURCEA(id),
                         collect_language, reinterpret_cast<LONG_PTR>(&language));
  return language;
}

// Type 16 is RT_VERSION, and a version resource has the id 1.
std::vector<uint8_t> module::version_resource() const {
  return resource_bytes(handle_, MAKEINTRESOURCEA(16), 1);
}

#else

namespace {
std::string bitmaps_folder(const std::string& module_path) {
  std::string base = module_path;
  // Drops the extension, so x/dial.so leads to x/dial.bitmaps; a path without it gets the suffix
  // appended as it stands.
  if (base.size() > 3 && base.compare(base.size() - 3, 3, ".so") == 0) base.resize(base.size() - 3);
  return base + ".bitmaps";
}
}  // namespace

std::vector<uint32_t> module::bitmap_ids() const {
  std::vector<uint32_t> ids;
  DIR* dir = opendir(bitmaps_folder(path_).c_str());
  if (dir == nullptr) return ids;
  while (dirent* entry = readdir(dir)) {
    unsigned id = 0;
    char tail[8] = {};
    // Both fields must match: 0x1200.bmp gives the id 0x1200, while 0x1200.bmp.bak leaves
    // "bmp.bak" in tail and is skipped. Seven characters and the NUL just fill tail.
    if (sscanf(entry->d_name, "0x%x.%7s", &id, tail) == 2 && strcmp(tail, "bmp") == 0)
      ids.push_back(id);
  }
  closedir(dir);
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<uint8_t> module::bitmap(uint32_t id) const {
  char name[32];
  // Writes the hex digits in upper case, so on a case-sensitive file system the file names must
  // use them too.
  snprintf(name, sizeof name, "/0x%X.bmp", id);
  std::ifstream in(bitmaps_folder(path_) + name, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that cannot be opened gives no bytes and ends here as well; 14 is the size of the
  // bitmap file header removed below.
  if (bytes.size() < 14) return {};
  return std::vector<uint8_t>(bytes.begin() + 14, bytes.end());  // without the file header
}

uint16_t module::bitmap_language(uint32_t) const { return 0; }

std::vector<uint8_t> module::version_resource() const { return {}; }

#endif

int icon_image(double value, int32_t image_count) {
  if (!(value >= 1.0) || image_count <= 1) return 0;  // NaN, negatives and fractions below 1
  // The limit is tested as a double before the conversion, because turning a huge or infinite
  // value into an int is undefined. With three images 1.7 gives 1, and both 2.0 and 9.0 give 2.
  if (value >= static_cast<double>(image_count - 1)) return image_count - 1;
  return static_cast<int>(floor(value));
}

// ---- the build's list of modules ----

std::string build_path(const std::string& relative) {
  return native_path(std::string(GAUGE_BUILD_DIR) + "/" + relative);
}

// Reads the list afresh on each call. A line with fewer than four tab-separated fields is skipped,
// and further fields are ignored.
std::vector<module_entry> built_modules() {
  std::vector<module_entry> modules;
  std::ifstream in(build_path("modules.txt"));
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    module_entry m;
    if (std::getline(fields, m.name, '\t') && std::getline(fields, m.file, '\t') &&
        std::getline(fields, m.bitmaps_dir, '\t') && std::getline(fields, m.design_dir, '\t')) {
      m.file = native_path(m.file);
      m.bitmaps_dir = native_path(m.bitmaps_dir);
      m.design_dir = native_path(m.design_dir);
      m.label = m.name;
      // Compares against labels already given out, not names, so labels stay unique: a third
      // module of the same name finds _2 taken and becomes _3.
      for (int n = 2; std::any_of(modules.begin(), modules.end(),
                                  [&](const module_entry& e) { return e.label == m.label; });
           ++n)
        m.label = m.name + "_" + std::to_string(n);
      modules.push_back(m);
    }
  }
  return modules;
}

std::string test_module_path(const std::string& name) {
#ifdef _WIN32
  return build_path("test_modules/" + name + ".gau");
#else
  return build_path("test_modules/" + name + ".so");
#endif
}

void reset(sound_library::variant v) {
  simulator::get().reset();
#ifndef _WIN32
  standin_reset();
#endif
  sound_library::use(v);
}

// An unknown name gives an empty string, not an error, so the caller has to check for it.
std::string module_path(const std::string& gauge_name) {
  for (const module_entry& m : built_modules())
    if (m.name == gauge_name) return m.file;
  return {};
}

}  // namespace host

// The Chimebox stand-in hands every call to this function of the program.
extern "C"
#ifdef _WIN32
    __declspec(dllexport)
#else
    __attribute__((visibility("default")))
#endif
        void chimebox_sink(int32_t kind, const char* path, const char* text, int32_t number) {
  // A null path is logged as an empty one. Of the text just one fact is kept: the flag is true for
  // a non-null empty string and false both for null and for text with content.
  host::simulator::get().sounds.push_back(
      {static_cast<host::sound_call::kind_t>(kind), path ? path : "",
       text != nullptr && text[0] == '\0', number});
}
