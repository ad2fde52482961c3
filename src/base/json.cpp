#include "base/json.hpp"

#include "base/errors.hpp"

#include <nlohmann/json.hpp>

namespace quarne::base {
namespace {

using Document = nlohmann::ordered_json;

/// Bounds the recursion of everything that walks a value.
constexpr std::size_t MaxDepth = 64;

/// Builds a value from the parser's events.
class Builder final : public nlohmann::json_sax<Document> {
public:
    Json Root;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put({value}); }
    bool number_integer(std::int64_t value) override { return Put({value}); }
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Put({static_cast<std::int64_t>(value)}) : Put({value});
    }
    bool number_float(double value, const std::string&) override { return Put({value}); }
    bool string(std::string& value) override { return Put({std::move(value)}); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open({Json::Object()}); }
    bool start_array(std::size_t) override { return Open({Json::Array()}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        std::get<Json::Object>(open.back().Value).emplace_back(std::move(name), Json());
        return true;
    }

    /// The parser's own message quotes the document, which may hold a secret.
    bool parse_error(std::size_t position, const std::string&, const Document::exception&) override {
        throw InvalidData("Not valid JSON (at byte " + std::to_string(position) + ").");
    }

private:
    bool Put(Json value) {
        if (open.empty())
            Root = std::move(value);
        else if (auto* array = std::get_if<Json::Array>(&open.back().Value))
            array->push_back(std::move(value));
        else
            std::get<Json::Object>(open.back().Value).back().Content = std::move(value);
        return true;
    }

    bool Open(Json container) {
        if (open.size() == MaxDepth)
            throw InvalidData("The JSON is nested too deeply.");
        open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        auto container = std::move(open.back());
        open.pop_back();
        return Put(std::move(container));
    }

    std::vector<Json> open;
};

struct ToDocument {
    Document operator()(std::monostate) const { return nullptr; }
    Document operator()(const auto& scalar) const { return scalar; }

    Document operator()(const Json::Array& items) const {
        auto array = Document::array();
        for (const auto& item : items)
            array.push_back(std::visit(*this, item.Value));
        return array;
    }

    Document operator()(const Json::Object& members) const {
        auto object = Document::object();
        for (const auto& [name, member] : members)
            object[name] = std::visit(*this, member.Value);
        return object;
    }
};

}  // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    Document::sax_parse(text, &builder);
    return std::move(builder.Root);
}

std::string Json::Write(bool indented) const {
    return std::visit(ToDocument(), Value).dump(indented ? 4 : -1, ' ', false, Document::error_handler_t::replace);
}

bool Json::IsNull() const {
    return As<std::monostate>() != nullptr;
}

const Json* Json::Find(std::string_view name) const {
    if (const auto* members = As<Object>()) {
        for (auto member = members->rbegin(); member != members->rend(); ++member) {
            if (member->Name == name)
                return &member->Content;
        }
    }
    return nullptr;
}

}  // namespace quarne::base
