// orvik_vhf_com, orvik_ils, orvik_tacan (the control head) and orvik_adf:
// a face with the tuned frequency as text in its window and click zones over
// its knobs and ID button. One design; each module finds its row of `heads`
// by its name.
//
// The frequency variables hold BCD digits in the low 32 bits of their value.
// A text is built as the radios' own readouts build it: every nibble printed
// as its decimal value (so a nibble of 10 to 15 takes two digits), read back
// with atof, rounded to a 32-bit float, and printed with two decimals (one on
// the ADF), so an invalid nibble shows what those steps make of it.
#include <stdio.h>
#include <stdlib.h>

#include <bit>
#include <iterator>
#include <utility>

#include "host_ids_radio_nav.h"
#include "instance_row.h"
#include "kernel_api.h"
#include "nearest_float.h"
#include "radio_head_layout.h"
#include "shapes.h"
#include "templates.h"
#include "text.h"

namespace {

// The record of the ADF's thousands and tenths digits; only the ADF head
// refreshes and reads it.
constinit MODULE_VAR adf_extension_var = frame::module_var(VAR_ADF_FREQUENCY_EXT_BCD);
MODULE_VAR* const adf_records[] = {&adf_extension_var};

// The BCD word: the first 4 bytes of the 8-byte value, never the double.
uint32_t bcd_word(const MODULE_VAR& var) {
  return static_cast<uint32_t>(std::bit_cast<uint64_t>(var.value));
}

// atof, the round trip through a 32-bit float, and the final format, into
// the host's buffer within the frame's text bound (a null buffer gets
// nothing). The digit text is at most 11 characters, so the final text is
// far shorter than `text`.
void put_frequency(ELEMENT_HEADER* element, const char* digits, const char* format) {
  volatile float rounded = frame::nearest_float(atof(digits));
  char text[TEXT_BUFFER_CAPACITY];
  sprintf(text, format, static_cast<double>(rounded));
  frame::put_text(reinterpret_cast<ELEMENT_STRING*>(element)->text_buffer, text);
}

// COM, ILS and TACAN: "1" and the four nibbles, most significant first, as
// hundreds, tens and units of MHz, a point, tenths and hundredths.
double GAUGE_CALL bcd_freq_text(ELEMENT_HEADER* element) {
  const uint32_t u = bcd_word(reinterpret_cast<ELEMENT_STRING*>(element)->string_var);
  char digits[16];
  wsprintfA(digits, "1%d%d.%d%d", static_cast<int>((u >> 12) & 15), static_cast<int>((u >> 8) & 15),
            static_cast<int>((u >> 4) & 15), static_cast<int>(u & 15));
  put_frequency(element, digits, "%.2f");
  return 0.0;
}

// ADF: thousands and tenths from the extension record, hundreds, tens and
// units from the element's own variable.
double GAUGE_CALL adf_freq_text(ELEMENT_HEADER* element) {
  const uint32_t f = bcd_word(reinterpret_cast<ELEMENT_STRING*>(element)->string_var);
  const uint32_t e = bcd_word(adf_extension_var);
  char digits[16];
  wsprintfA(digits, "%d%d%d%d.%d", static_cast<int>((e >> 8) & 15), static_cast<int>((f >> 8) & 15),
            static_cast<int>((f >> 4) & 15), static_cast<int>(f & 15), static_cast<int>(e & 15));
  put_frequency(element, digits, "%.1f");
  return 0.0;
}

// A click zone and the event its click sends.
struct zone {
  ::box box;
  uint32_t event;
};

constexpr zone com_zones[] = {
    {radio_head::com_knob.outer_left, EVT_COM_WHOLE_DEC},
    {radio_head::com_knob.outer_right, EVT_COM_WHOLE_INC},
    {radio_head::com_knob.inner_left, EVT_COM_FRACT_DEC},
    {radio_head::com_knob.inner_right, EVT_COM_FRACT_INC},
};
constexpr zone ils_zones[] = {
    {radio_head::ils_knob.outer_left, EVT_ILS_WHOLE_DEC},
    {radio_head::ils_knob.outer_right, EVT_ILS_WHOLE_INC},
    {radio_head::ils_knob.inner_left, EVT_ILS_FRACT_DEC},
    {radio_head::ils_knob.inner_right, EVT_ILS_FRACT_INC},
    {radio_head::ils_ident, EVT_ILS_ID_BUTTON},
};
constexpr zone tacan_zones[] = {
    {radio_head::tacan_knob.outer_left, EVT_TACAN_WHOLE_DEC},
    {radio_head::tacan_knob.outer_right, EVT_TACAN_WHOLE_INC},
    {radio_head::tacan_knob.inner_left, EVT_TACAN_FRACT_DEC},
    {radio_head::tacan_knob.inner_right, EVT_TACAN_FRACT_INC},
    {radio_head::tacan_ident, EVT_TACAN_IDENT},
};
// All left halves, then all right halves, then the ID button.
constexpr zone adf_zones[] = {
    {radio_head::adf_left[0], EVT_ADF_HUNDREDS_DEC},
    {radio_head::adf_left[1], EVT_ADF_TENS_DEC},
    {radio_head::adf_left[2], EVT_ADF_UNITS_DEC},
    {radio_head::adf_right[0], EVT_ADF_HUNDREDS_INC},
    {radio_head::adf_right[1], EVT_ADF_TENS_INC},
    {radio_head::adf_right[2], EVT_ADF_UNITS_INC},
    {radio_head::adf_ident, EVT_ADF_IDENT},
};

// The records a head refreshes: none, or the ADF extension record.
enum head_records { NO_RECORDS, ADF_EXTENSION };

struct head_row {
  const char* gauge;  // the module this row belongs to
  ::box text_box;     // the frequency's text box
  frame::text_style style;
  int32_t frequency_token;  // the string element's own variable
  ELEMENT_CALLBACK text;
  const zone* zones;        // in list order
  size_t zone_count;
  head_records records;
};

constexpr uint32_t WHITE = 0x00FFFFFF;

constexpr head_row heads[] = {
    {"orvik_vhf_com", {68, 52, 190, 50}, {WHITE, 0, 0, 700}, VAR_COM_FREQUENCY_BCD, bcd_freq_text,
     com_zones, std::size(com_zones), NO_RECORDS},
    {"orvik_ils", {68, 52, 190, 50}, {WHITE, 0, 0, 700}, VAR_ILS_FREQUENCY_BCD, bcd_freq_text,
     ils_zones, std::size(ils_zones), NO_RECORDS},
    {"orvik_tacan", {63, 52, 195, 50}, {WHITE, 0x010101, 0x010101, 900}, VAR_TACAN_FREQUENCY_BCD,
     bcd_freq_text, tacan_zones, std::size(tacan_zones), NO_RECORDS},
    // The text box is wider than the face.
    {"orvik_adf", {63, 52, 322, 50}, {WHITE, 0, 0, 700}, VAR_ADF_FREQUENCY_BCD, adf_freq_text,
     adf_zones, std::size(adf_zones), ADF_EXTENSION},
};

constexpr head_row head = frame::instance_row<heads>();

constexpr frame::gauge_logic adf_logic = {.records = adf_records};
constexpr const frame::gauge_logic& logic =
    head.records == ADF_EXTENSION ? adf_logic : frame::base_logic;

template <size_t... I>
constexpr auto head_clicks(std::index_sequence<I...>) {
  return frame::click_list(
      frame::click(head.zones[I].box, frame::key_event_click<head.zones[I].event>)...);
}

}  // namespace

static constinit frame::string_link frequency_text =
    frame::string(frequency_text, head.text_box, head.frequency_token, head.style, head.text);
static constinit frame::static_image_link face =
    frame::background(face, radio_head::FACE_BITMAP, frequency_text);

static constinit auto mouse_rects = head_clicks(std::make_index_sequence<head.zone_count>());

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, face, mouse_rects, frame::gauge_callback<logic>);
