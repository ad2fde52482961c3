/*
 * Checks that records survive a trip through JSON, that absent fields keep their defaults, and
 * that bad input raises an error whose text names the fault. The sample record lists its fields
 * once, in a function that serves both reading and writing.
 */
#include "base/json_record.hpp"

#include "support/error_of.hpp"

#include <gtest/gtest.h>

namespace quarne::base {
namespace {

enum class Size { Small, Large };

// The defaults are what a missing or null field leaves in place. The record holds others of its
// own type, so nesting is covered too.
struct Crate {
    std::string Label = "plain";
    std::uint64_t Id = 0;
    float Weight = 1;
    Size Kind = Size::Small;
    std::vector<Crate> Inner;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Label, "label");
        json.Field(self.Id, "id");
        json.Field(self.Weight, "weight");
        json.Field(self.Kind, "kind");
        json.Field(self.Inner, "inner");
    }
    bool operator==(const Crate&) const = default;
};

}  // namespace

TEST(JsonRecord, ReadsBackWhatItWrote) {
    // The largest 64-bit id would lose digits if it passed through a double, and the label needs
    // both escaping and UTF-8.
    const Crate crate{"ящик \"1\"", UINT64_MAX, 0.1f, Size::Large, {Crate{}}};
    EXPECT_EQ(FromJson<Crate>(ToJson(crate)), crate);
    EXPECT_NE(ToJson(crate, false).find(R"("weight":0.1,"kind":"Large")"), std::string::npos);
}

TEST(JsonRecord, MissingNullAndUnknownFieldsChangeNothing) {
    EXPECT_EQ(FromJson<Crate>(R"({"label": null, "colour": 3, "weight": 2})"), Crate{.Weight = 2});
}

TEST(JsonRecord, NamesWhatIsWrong) {
    // The last case is 100,000 open brackets, which must end in an error and not exhaust the
    // stack.
    const std::pair<std::string, const char*> cases[] = {
        {"", "Not valid JSON (at byte 1)."},
        {"[]", "The document must be an object."},
        {"null", "The document must be an object."},
        {R"({"id": -1})", "The field 'id' must be a whole number within its range."},
        {R"({"weight": 1e60})", "The field 'weight' must be a number within its range."},
        {R"({"inner": [{"kind": "Huge"}]})", "The field 'kind' must be one of its known names."},
        {std::string(100000, '['), "The JSON is nested too deeply."},
    };
    for (const auto& [text, error] : cases)
        EXPECT_EQ(tests::ErrorOf<InvalidData>([&] { FromJson<Crate>(text); }), error);
}

}  // namespace quarne::base
