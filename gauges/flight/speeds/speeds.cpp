// tarn_speeds: the card of best take-off and flare speeds by weight. It is
// artwork only; a click on it opens or closes panel window 3.
#include "host_ids_flight.h"
#include "shapes.h"
#include "speeds_card.h"
#include "templates.h"

static constexpr GAUGE_CALLBACK speeds_card_gauge_callback = frame::base_gauge_callback;
static constexpr MOUSE_CALLBACK speeds_card_click = frame::key_event_click<EVT_TOGGLE_PANEL_WINDOW_3>;

static constinit frame::static_image_link background =
    frame::background(background, speeds_card::CARD_BITMAP);

static constinit auto mouse_rects =
    frame::click_list(frame::click(speeds_card::CARD_BOX, speeds_card_click));

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, speeds_card_gauge_callback);
