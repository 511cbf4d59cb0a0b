#include "frame.h"

#include "kernel_api.h"

static void GAUGE_CALL module_init() {}
static void GAUGE_CALL module_deinit() {}

extern "C" {
constinit GAUGESLINKAGE Linkage = {
    .module_id = LINKAGE_MODULE_ID,
    .module_init = module_init,
    .module_deinit = module_deinit,
    .version = LINKAGE_VERSION,
    .gauge_headers = {&gauge_header, nullptr},
};

constinit GAUGESIMPORT ImportTable = {{{IMPORT_PANELS_ID, nullptr}, {0, nullptr}}};
}

constinit ELEMENT_HEADER* root_element = nullptr;
constinit uint32_t tooltip_args[4] = {};

namespace {

constexpr const char SOUND_LIBRARY_NAME[] = "Chimebox";

using PLAY_SOUND_ENTRY = int32_t(GAUGE_CALL*)(const char* path, const char* text,
                                             int32_t number);
using TERMINATE_SOUNDS_ENTRY = int32_t(GAUGE_CALL*)();

// The frame's state, zero at load, one copy per module.
constinit int32_t once_flag = 0;
constinit void* sound_library_handle = nullptr;
constinit PLAY_SOUND_ENTRY play_sound_entry = nullptr;
constinit TERMINATE_SOUNDS_ENTRY terminate_sounds_entry = nullptr;
// 1 while sound_library_handle is a reference this module took with
// LoadLibraryA and has not released; only such a reference is ever freed.
constinit int32_t sound_reference_held = 0;
// 1 after LoadLibraryA failed; no pre-update loads again until a
// pre-initialize, or until the library turns up in the process.
constinit int32_t sound_load_failed = 0;

void clear_binding() {
  sound_library_handle = nullptr;
  play_sound_entry = nullptr;
  terminate_sounds_entry = nullptr;
  sound_reference_held = 0;
}

// Takes this module's one reference with LoadLibraryA.
void take_reference() {
  void* handle = LoadLibraryA(SOUND_LIBRARY_NAME);
  if (handle == nullptr) {
    sound_load_failed = 1;
    return;
  }
  sound_library_handle = handle;
  sound_reference_held = 1;
  sound_load_failed = 0;
}

// Looks the library up by name, then makes sure the module holds its own
// reference to it, so no other module's release can unload code whose entries
// this module has bound. A load that failed is only tried again once the
// library is present in the process.
void find_or_load() {
  void* found = GetModuleHandleA(SOUND_LIBRARY_NAME);
  if (sound_reference_held != 0 && found != sound_library_handle) {
    // The library was forced out under our reference: it is no longer ours to free.
    clear_binding();
  }
  if (sound_reference_held == 0 && (found != nullptr || sound_load_failed == 0)) {
    take_reference();
  }
  if (sound_reference_held == 0) clear_binding();
}

void bind_entries() {
  if (sound_library_handle == nullptr) {
    play_sound_entry = nullptr;
    terminate_sounds_entry = nullptr;
    return;
  }
  play_sound_entry = reinterpret_cast<PLAY_SOUND_ENTRY>(
      GetProcAddress(sound_library_handle, "GaugePlaySound"));
  terminate_sounds_entry = reinterpret_cast<TERMINATE_SOUNDS_ENTRY>(
      GetProcAddress(sound_library_handle, "TerminateSounds"));
}

void release_reference() {
  if (sound_reference_held != 0) FreeLibrary(sound_library_handle);
  clear_binding();
}

void pre_initialize(GAUGEHDR* header) {
  if (sound_reference_held == 0) {
    sound_load_failed = 0;
    take_reference();
  }
  root_element = *header->element_list;
  bind_entries();
}

void pre_update(const frame::gauge_logic& logic) {
  find_or_load();
  bind_entries();
  for (uint32_t i = 0; i < logic.records.count; ++i)
    frame::panels()->lookup_var(logic.records.first[i]);
  if (logic.update != nullptr) logic.update();
}

void pre_draw(const frame::gauge_logic& logic) {
  if (once_flag != 0) return;
  once_flag = 1;
  if (logic.first_draw != nullptr) logic.first_draw();
}

void pre_kill(const frame::gauge_logic& logic) {
  find_or_load();
  bind_entries();
  if (terminate_sounds_entry != nullptr) terminate_sounds_entry();
  release_reference();
  if (logic.named_name != nullptr) frame::panels()->unregister_var_by_name(logic.named_name);
}

}  // namespace

namespace frame {

void run_service(GAUGEHDR* header, int32_t service, const gauge_logic& logic) {
  switch (service) {
    case PANEL_SERVICE_PRE_INSTALL:
      if (logic.named_name != nullptr)
        panels()->register_var_by_name(logic.named_flag, NAMED_VAR_TYPE_FLAG, logic.named_name);
      break;
    case PANEL_SERVICE_PRE_INITIALIZE:
      pre_initialize(header);
      break;
    case PANEL_SERVICE_PRE_UPDATE:
      pre_update(logic);
      break;
    case PANEL_SERVICE_PRE_DRAW:
      pre_draw(logic);
      break;
    case PANEL_SERVICE_PRE_KILL:
      pre_kill(logic);
      break;
    default:
      break;
  }
}

void play_sound(const char* path) {
  if (play_sound_entry != nullptr) play_sound_entry(path, "", 0);
}

ELEMENT_HEADER* element_at(ELEMENT_HEADER* start, uint32_t n) {
  ELEMENT_HEADER* current = start;
  for (uint32_t i = 0; i < n && current != nullptr; ++i) {
    ELEMENT_HEADER** next = current->next_list;
    current = next != nullptr ? next[0] : nullptr;
  }
  return current;
}

void element_set_flags(ELEMENT_HEADER* start, uint32_t n, uint32_t bits) {
  if (ELEMENT_HEADER* e = element_at(start, n)) e->image_flags |= bits;
}

void element_clear_flags(ELEMENT_HEADER* start, uint32_t n, uint32_t bits) {
  if (ELEMENT_HEADER* e = element_at(start, n)) e->image_flags &= ~bits;
}

}  // namespace frame
