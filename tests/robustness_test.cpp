// Every shipped module under the host's least friendly habits: thousands of
// load-to-unload cycles in the orders the host may choose, and every element
// callback fed the doubles a host may hold. New modules are covered by being
// built.
#include <float.h>
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include <algorithm>
#include <set>

#include "host.h"
#ifdef _WIN32
#include <windows.h>
#else
#include "kernel_api.h"
#include "kernel_standin.h"
#endif

using host::simulator;
namespace sl = host::sound_library;

namespace {

// A cycle costs about 0.1 ms natively, more under the sanitizers and several
// milliseconds under Wine: the full count runs on linux32, bounded ones
// elsewhere, so the suite stays within seconds.
#if defined(_WIN32)
constexpr int CYCLES_PER_MODULE = 100;
#elif defined(__SANITIZE_ADDRESS__)
constexpr int CYCLES_PER_MODULE = 1000;
#else
constexpr int CYCLES_PER_MODULE = 10000;
#endif

std::vector<host::module_entry> modules() { return host::built_modules(); }

std::string entry_name(const ::testing::TestParamInfo<host::module_entry>& info) {
  std::string n = info.param.name + "_" + std::to_string(info.index);
  for (char& c : n)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

uint64_t bits_of(double v) {
  uint64_t b;
  memcpy(&b, &v, sizeof b);
  return b;
}

double double_of(uint64_t b) {
  double v;
  memcpy(&v, &b, sizeof v);
  return v;
}

// The process's own hold on the sound library, as the simulator has it
// loaded for its own use.
class process_reference {
 public:
  void take() {
    if (handle_ == nullptr) handle_ = reinterpret_cast<void*>(LoadLibraryA("Chimebox"));
  }
  void release() {
    if (handle_ == nullptr) return;
#ifdef _WIN32
    FreeLibrary(static_cast<HMODULE>(handle_));
#else
    FreeLibrary(handle_);
#endif
    handle_ = nullptr;
  }
  bool held() const { return handle_ != nullptr; }

 private:
  void* handle_ = nullptr;
};

void reset_host() {
  host::reset();
  sl::force_unload();
}

// ---- load / service / unload cycles ----

enum step : char {
  INSTALL = 'I',
  INIT = 'N',
  UPDATE = 'U',
  DRAW = 'D',
  EVALUATE = 'E',
  KILL = 'K',
};

// Orders the host may choose. Every one ends with a kill, as the host's
// does before it unloads a module.
const char* const ORDERS[] = {
    "INUDEK",      // the ordinary life
    "UNUDEK",      // pre-update before pre-initialise
    "INUNUDEK",    // re-initialised without a kill
    "INUDKK",      // double kill
    "NUKNUDEK",    // killed and initialised again without an unload
    "DUEK",        // never initialised
    "K",           // killed at once
    "INDDUEKINUK", // installed twice, drawn twice
    "NNNUUUDDDEK", // every service repeated
};
constexpr size_t ORDER_COUNT = sizeof ORDERS / sizeof ORDERS[0];

// Where the sound library stands during a cycle.
enum availability { held_by_process, loadable, absent, availability_count };

void run_order(host::module& m, const char* order) {
  for (const char* s = order; *s != '\0'; ++s) {
    switch (*s) {
      case INSTALL: m.install(); break;
      case INIT: m.initialize(); break;
      case UPDATE: m.update(); break;
      case DRAW: m.draw(); break;
      case KILL: m.kill(); break;
      case EVALUATE:
        for (ELEMENT_HEADER* e : m.chain()) {
          m.evaluate(e);
          if (e->element_type == ELEMENT_TYPE_MOVING_IMAGE) m.evaluate_y(e);
        }
        break;
    }
  }
}

class Cycles : public ::testing::TestWithParam<host::module_entry> {
 protected:
  void SetUp() override { reset_host(); }
  void TearDown() override {
    process.release();
    reset_host();
  }
  process_reference process;
};

TEST_P(Cycles, ManyOrdersLeaveReferencesBalanced) {
  const host::module_entry& entry = GetParam();
  simulator& sim = simulator::get();
  host::module m;
  for (int cycle = 0; cycle < CYCLES_PER_MODULE; ++cycle) {
    const char* order = ORDERS[cycle % ORDER_COUNT];
    auto where = static_cast<availability>((cycle / ORDER_COUNT) % availability_count);
    sl::use(where == absent ? sl::absent : sl::full);
    if (where == held_by_process) process.take();
    else process.release();

    ASSERT_TRUE(m.load(entry.file)) << m.error();
    run_order(m, order);
    m.unload();

    SCOPED_TRACE(std::string("cycle ") + std::to_string(cycle) + ", order " + order);
#ifndef _WIN32
    ASSERT_EQ(standin_references_held_by(entry.file.c_str()), 0);
    ASSERT_EQ(sl::references(), process.held() ? 1 : 0);
#else
    ASSERT_EQ(sl::loaded(), process.held());
#endif
    ASSERT_TRUE(sim.named.empty());
    ASSERT_EQ(sim.count_sounds(host::sound_call::stale), 0);
    sim.events.clear();
    sim.lookups.clear();
    sim.lookup_records.clear();
    sim.unregistered.clear();
    sim.sounds.clear();
  }
  process.release();
  EXPECT_FALSE(sl::loaded());
#ifndef _WIN32
  standin_counts counts = standin_get_counts();
  EXPECT_EQ(counts.over_frees, 0);
  EXPECT_EQ(counts.stale_uses, 0);
  EXPECT_EQ(sl::references(), 0);
#endif
}

INSTANTIATE_TEST_SUITE_P(AllModules, Cycles, ::testing::ValuesIn(modules()), entry_name);

// ---- element callbacks fed hostile values ----

// What a host may hold in a variable: the special doubles, values that
// break integer and float conversions, and the numbers the module's own data
// uses with their nearest neighbours.
std::vector<uint64_t> hostile_values(host::module& m) {
  std::vector<double> v = {
      NAN, -NAN, INFINITY, -INFINITY, 0.0, -0.0, DBL_TRUE_MIN, -DBL_TRUE_MIN, DBL_MIN,
      1e300, -1e300, DBL_MAX, -DBL_MAX, 1e9, -1e9, 2147483648.0, -2147483649.0,
      4294967296.0, 1e39, -1e39,  // beyond a 32-bit float
      static_cast<double>(FLT_MAX), static_cast<double>(FLT_TRUE_MIN)};
  std::vector<double> anchors = {0, 1, 2, 3, 4, 5, 10, 100, 1000};
  for (ELEMENT_HEADER* e : m.chain()) {
    if (e->element_type == ELEMENT_TYPE_NEEDLE) {
      auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(e);
      for (int32_t k = 0; k < n->nonlinearity_count && k < 64; ++k)
        anchors.push_back(n->nonlinearity[k].value);
    }
    if (e->element_type == ELEMENT_TYPE_ICON)
      anchors.push_back(reinterpret_cast<ELEMENT_ICON*>(e)->image_count);
  }
  for (double a : anchors) {
    for (double s : {a, -a}) {
      v.insert(v.end(), {s, nextafter(s, -INFINITY), nextafter(s, INFINITY), s - 0.5, s + 0.5,
                         s - 1, s + 1, static_cast<double>(nextafterf(static_cast<float>(s), INFINITY))});
    }
  }
  std::vector<uint64_t> bits;
  for (double x : v) bits.push_back(bits_of(x));
  // Every BCD nibble in every position of a 16-bit word, and whole words of
  // one nibble, both as the number the word spells and as raw bits.
  for (uint64_t nibble = 0; nibble < 16; ++nibble) {
    std::vector<uint64_t> words = {nibble * 0x1111u, nibble * 0x11111111u};
    for (int p = 0; p < 4; ++p) {
      uint64_t at = nibble << (4 * p);
      words.push_back(at);
      words.push_back((0x9999u & ~(0xFu << (4 * p))) | at);
    }
    for (uint64_t w : words) {
      bits.push_back(bits_of(static_cast<double>(w)));
      bits.push_back(w);
      bits.push_back(w << 32);
    }
  }
  std::sort(bits.begin(), bits.end());
  bits.erase(std::unique(bits.begin(), bits.end()), bits.end());
  return bits;
}

// A needle shaped as a clamp: its own value within [lo, hi], the limits
// outside, NaN through.
struct clamp_shape {
  bool is_clamp = false;
  double lo = 0, hi = 0;
};

class Callbacks : public ::testing::TestWithParam<host::module_entry> {
 protected:
  void SetUp() override {
    reset_host();
    ASSERT_TRUE(m.load(GetParam().file)) << m.error();
    m.start();
    // The module's variables: its elements' own and the records it refreshes.
    for (ELEMENT_HEADER* e : m.chain()) {
      tokens.insert(reinterpret_cast<ELEMENT_STATIC_IMAGE*>(e)->var.token);
      if (e->element_type == ELEMENT_TYPE_MOVING_IMAGE)
        tokens.insert(reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e)->y_var.token);
    }
    tokens.insert(simulator::get().lookups.begin(), simulator::get().lookups.end());
    tokens.insert(0);
  }
  void TearDown() override {
    m.kill();
    m.unload();
    reset_host();
  }

  void set_all(uint64_t bits) {
    for (int32_t t : tokens) simulator::get().set_bits(t, bits);
  }
  // Refreshes the records and runs the update logic, then evaluates every
  // element and checks what it returned.
  void update_and_check(const std::string& what) {
    simulator& sim = simulator::get();
    m.update();
    sim.events.clear();
    sim.lookups.clear();
    sim.lookup_records.clear();
    sim.sounds.clear();
    std::vector<ELEMENT_HEADER*> chain = m.chain();
    for (size_t i = 0; i < chain.size(); ++i) check(chain[i], i, what);
    m.draw();
  }

  // A needle is taken for a clamp when it saturates at two finite limits
  // well inside the range of doubles and passes the value between them; the
  // sweep then holds it to that at every value, the extremes included.
  clamp_shape needle_shape(ELEMENT_HEADER* e) {
    auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(e);
    auto at = [&](double x) {
      simulator::get().set(n->needle_var.token, x);
      return m.evaluate(e);
    };
    clamp_shape c;
    c.lo = at(-1e15);
    c.hi = at(1e15);
    if (!(c.lo < c.hi) || !isfinite(c.lo) || !isfinite(c.hi)) return c;
    double mid = c.lo / 2 + c.hi / 2;
    c.is_clamp = at(-1e16) == c.lo && at(1e16) == c.hi && at(mid) == mid;
    return c;
  }

  void check(ELEMENT_HEADER* e, size_t index, const std::string& what) {
    SCOPED_TRACE(what + ", element " + std::to_string(index));
    switch (e->element_type) {
      case ELEMENT_TYPE_NEEDLE: {
        double r = m.evaluate(e);
        double own = reinterpret_cast<ELEMENT_NEEDLE*>(e)->needle_var.value;
        auto it = shapes.find(e);
        if (it == shapes.end() || !it->second.is_clamp) break;
        const clamp_shape& c = it->second;
        if (isnan(own)) EXPECT_TRUE(isnan(r)) << r;
        else if (own > c.hi) EXPECT_EQ(r, c.hi) << own;
        else if (own < c.lo) EXPECT_EQ(r, c.lo) << own;
        else EXPECT_EQ(r, own);
        break;
      }
      case ELEMENT_TYPE_ICON: {
        auto* icon = reinterpret_cast<ELEMENT_ICON*>(e);
        double r = m.evaluate(e);
        double own = icon->icon_var.value;
        bool is_own = bits_of(r) == bits_of(own) || (isnan(r) && isnan(own));
        bool is_image = r >= 0 && r < icon->image_count && r == floor(r);
        EXPECT_TRUE(is_own || is_image) << r << " from own value " << own;
        break;
      }
      case ELEMENT_TYPE_STRING: {
        m.set_null_text_buffer(true);
        EXPECT_EQ(bits_of(m.evaluate(e)), bits_of(0.0));
        m.set_null_text_buffer(false);
        EXPECT_EQ(bits_of(m.evaluate(e)), bits_of(0.0));
        EXPECT_FALSE(m.text_overrun()) << '"' << m.text() << '"';
        break;
      }
      case ELEMENT_TYPE_MOVING_IMAGE:
        m.evaluate(e);
        m.evaluate_y(e);
        break;
      default:
        m.evaluate(e);
        break;
    }
  }

  host::module m;
  std::set<int32_t> tokens;
  std::map<ELEMENT_HEADER*, clamp_shape> shapes;
};

TEST_P(Callbacks, HostileValuesFollowTheComparisonRules) {
  std::vector<uint64_t> values = hostile_values(m);
  for (ELEMENT_HEADER* e : m.chain())
    if (e->element_type == ELEMENT_TYPE_NEEDLE) shapes[e] = needle_shape(e);

  // Every variable at once, then each on its own with the others at 0.
  for (uint64_t v : values) {
    set_all(v);
    update_and_check("all variables " + std::to_string(double_of(v)));
    if (HasFatalFailure()) return;
  }
  for (int32_t token : tokens) {
    for (uint64_t v : values) {
      set_all(0);
      simulator::get().set_bits(token, v);
      update_and_check("token " + std::to_string(token) + " = " + std::to_string(double_of(v)));
      if (HasFatalFailure()) return;
    }
  }
  // Mixtures, for thresholds that combine several variables.
  uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  for (int round = 0; round < 500; ++round) {
    for (int32_t t : tokens) simulator::get().set_bits(t, values[(next() >> 8) % values.size()]);
    update_and_check("mixture " + std::to_string(round));
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(AllModules, Callbacks, ::testing::ValuesIn(modules()), entry_name);

}  // namespace
