// Walks every shipped module the way the host does and checks every word
// of its records, its chain, its click areas and its bitmaps.
#include <gtest/gtest.h>
#include <string.h>

#include <set>

#include "host.h"

namespace {

std::vector<host::module_entry> modules() { return host::built_modules(); }

class Conformance : public ::testing::TestWithParam<host::module_entry> {};

std::string entry_name(const ::testing::TestParamInfo<host::module_entry>& info) {
  std::string n = info.param.name + "_" + std::to_string(info.index);
  for (char& c : n)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

template <typename T>
void expect_zero_words(const T& words, const char* what) {
  for (size_t i = 0; i < sizeof(words) / 4; ++i)
    EXPECT_EQ(reinterpret_cast<const uint32_t*>(&words)[i], 0u) << what << " word " << i;
}

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  uint32_t v;
  memcpy(&v, &b[at], 4);
  return v;
}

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
  EXPECT_EQ(l->gauge_headers[1], nullptr);

  GAUGESIMPORT* imports = m.import_table();
  EXPECT_EQ(imports->entries[0].id, 0x0Fu);
  EXPECT_EQ(imports->entries[1].id, 0u);
  EXPECT_EQ(imports->entries[1].panels, nullptr);

  GAUGEHDR* h = m.header();
  EXPECT_EQ(h->header_version, 0x320u);
  EXPECT_STREQ(h->gauge_name, entry.name.c_str());
  EXPECT_EQ(h->fixed_100, 100u);
  EXPECT_NE(h->gauge_callback, nullptr);
  expect_zero_words(h->reserved_4_11, "header 4-11");
  expect_zero_words(h->reserved_13_20, "header 13-20");
  expect_zero_words(h->reserved_23_49, "header 23-49");

  // The chain: root static image at (0,0), one element per next list.
  std::vector<ELEMENT_HEADER*> chain = m.chain();
  ASSERT_FALSE(chain.empty());
  EXPECT_EQ(chain[0]->element_type, ELEMENT_TYPE_STATIC_IMAGE);
  EXPECT_EQ(chain[0]->pos_x, 0);
  EXPECT_EQ(chain[0]->pos_y, 0);
  std::set<FAILURE_RECORD*> failure_lists;
  std::set<uint32_t> used_bitmaps;
  for (size_t i = 0; i < chain.size(); ++i) {
    ELEMENT_HEADER* e = chain[i];
    SCOPED_TRACE("element " + std::to_string(i));
    EXPECT_EQ(e->gauge_header, h);
    EXPECT_EQ(e->image_flags, 0x83u);
    EXPECT_EQ(e->host_work_a | e->host_work_b | e->host_link | e->host_work_c | e->host_work_d, 0u);
    if (e->next_list != nullptr) {
      EXPECT_NE(e->next_list[0], nullptr);
      EXPECT_EQ(e->next_list[1], nullptr);
    } else {
      EXPECT_EQ(i, chain.size() - 1);
    }
    ASSERT_NE(e->failure_list, nullptr);
    expect_zero_words(*e->failure_list, "failure list");
    EXPECT_TRUE(failure_lists.insert(e->failure_list).second) << "shared failure list";
    auto* var = &reinterpret_cast<ELEMENT_STATIC_IMAGE*>(e)->var;
    EXPECT_EQ(var->host_ptr | var->host_type, 0u);
    if (e->element_type != ELEMENT_TYPE_NEEDLE) {
      EXPECT_EQ(e->pivot_x, 0);
      EXPECT_EQ(e->pivot_y, 0);
    }
    switch (e->element_type) {
      case ELEMENT_TYPE_STATIC_IMAGE:
        EXPECT_EQ(var->token, 0);
        used_bitmaps.insert(e->bitmap_id);
        break;
      case ELEMENT_TYPE_NEEDLE: {
        auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(e);
        EXPECT_NE(n->needle_callback, nullptr);
        EXPECT_GE(n->nonlinearity_count, 2);
        EXPECT_LE(n->nonlinearity_count, 12);
        for (int32_t k = 0; k < n->nonlinearity_count; ++k) EXPECT_EQ(n->nonlinearity[k].host_work, 0.0);
        used_bitmaps.insert(e->bitmap_id);
        break;
      }
      case ELEMENT_TYPE_STRING: {
        auto* s = reinterpret_cast<ELEMENT_STRING*>(e);
        EXPECT_EQ(e->bitmap_id, 0xFFFFFFFFu);
        EXPECT_EQ(s->text_buffer, nullptr);
        EXPECT_STREQ(s->font_face, "Courier New");
        for (size_t k = strlen("Courier New"); k < sizeof s->font_face; ++k) EXPECT_EQ(s->font_face[k], 0);
        EXPECT_EQ(s->charset, 1u);
        EXPECT_EQ(s->text_flags, 0x4240u);
        EXPECT_EQ(s->fg_colour, 0x00FFFFFFu);
        EXPECT_NE(s->string_callback, nullptr);
        break;
      }
      case ELEMENT_TYPE_ICON: {
        auto* c = reinterpret_cast<ELEMENT_ICON*>(e);
        EXPECT_EQ(c->icon_mode, 3u);
        EXPECT_TRUE(c->image_count == 2 || c->image_count == 3);
        EXPECT_NE(c->icon_callback, nullptr);
        for (int32_t k = 0; k < c->image_count; ++k) used_bitmaps.insert(e->bitmap_id + k);
        EXPECT_TRUE(m.bitmap(e->bitmap_id + c->image_count).empty());
        break;
      }
      case ELEMENT_TYPE_MOVING_IMAGE: {
        auto* mv = reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e);
        EXPECT_NE(mv->x_callback, nullptr);
        used_bitmaps.insert(e->bitmap_id);
        used_bitmaps.insert(e->bitmap_id + 1);
        break;
      }
      default:
        ADD_FAILURE() << "element kind " << e->element_type;
    }
  }

  // The click-area list: parent begin, optional tooltip, children, parent end, end.
  std::vector<MOUSERECT*> list = m.mouse_list();
  ASSERT_GE(list.size(), 3u);
  EXPECT_EQ(list.front()->rect_type, MOUSE_RECT_PARENT);
  EXPECT_EQ(list[list.size() - 2]->rect_type, MOUSE_RECT_END_PARENT);
  EXPECT_EQ(list.back()->rect_type, MOUSE_RECT_EOL);
  for (size_t i = 0; i < list.size(); ++i) {
    MOUSERECT* r = list[i];
    SCOPED_TRACE("mouse record " + std::to_string(i));
    EXPECT_EQ(r->help_id, 0u);
    EXPECT_EQ(r->event_id, 0u);
    if (r->rect_type == MOUSE_RECT_CHILD) {
      EXPECT_GT(i, 0u);
      EXPECT_EQ(r->cursor, 1);
      EXPECT_TRUE(r->event_flags == 0x20000000u || r->event_flags == 0x20200000u);
      EXPECT_NE(r->action.callback, nullptr);
      EXPECT_EQ(r->arg, nullptr);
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

  // Bitmaps: exactly the ones the elements use, each an uncompressed DIB.
  std::vector<uint32_t> ids = m.bitmap_ids();
  EXPECT_EQ(std::set<uint32_t>(ids.begin(), ids.end()), used_bitmaps);
  for (uint32_t id : ids) {
    SCOPED_TRACE("bitmap " + std::to_string(id));
    uint32_t high = id >> 8, low = id & 0xFF;
    EXPECT_TRUE(id == 0x100 || ((high >> 4) <= 9 && (high & 0xF) <= 9 && high >= 0x11 && high <= 0x21));
    EXPECT_LE(low, 2u);
    std::vector<uint8_t> dib = m.bitmap(id);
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
    uint32_t colours = le32(dib, 32);
    size_t palette = bpp == 8 ? 1024 : 0;
    if (bpp == 8) EXPECT_TRUE(colours == 0 || colours == 256);
    else EXPECT_EQ(colours, 0u);
    size_t stride = (static_cast<size_t>(w) * bpp + 31) / 32 * 4;
    EXPECT_EQ(dib.size(), 40 + palette + stride * static_cast<size_t>(hgt));
#ifdef _WIN32
    EXPECT_EQ(m.bitmap_language(id), 0x0409);
#endif
  }
}

INSTANTIATE_TEST_SUITE_P(AllModules, Conformance, ::testing::ValuesIn(modules()), entry_name);

TEST(ConformanceSet, EveryShippedModuleIsListed) { EXPECT_FALSE(modules().empty()); }

}  // namespace
