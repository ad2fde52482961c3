/*
 * Turns a JSON array into a checked and indexed set of surfaces. `Parse` collects the definitions
 * and passes them to the constructor, which maps each id and key to a position in the list and
 * stops at the first problem. Lookups go from map to position to definition; an unknown key gives
 * null.
 */
#include "content/surfaces/surface_catalog.hpp"

#include "base/errors.hpp"
#include "base/format.hpp"
#include "base/json_record.hpp"
#include "base/text.hpp"

namespace quarne::content {
namespace {

[[noreturn]] void Refuse(std::string_view pattern, const auto& detail) {
    throw base::InvalidArgument("definitions", base::Format(pattern, detail));
}

}  // namespace

SurfaceCatalog::SurfaceCatalog(std::vector<SurfaceDefinition> surfaces, std::int32_t fallbackId)
    : definitions(std::move(surfaces)) {
    // Positions, unlike pointers, stay valid when the catalog is copied. Ids 10 and 20 with
    // fallback 20 give positions 0 and 1 and a `fallback` of 1, so `Resolve(99)` returns the
    // definition of 20.
    for (std::size_t index = 0; index < definitions.size(); ++index) {
        const auto& definition = definitions[index];
        if (!byId.emplace(definition.Id, index).second)
            Refuse("Duplicate surface id {0}.", definition.Id);
        if (base::IsBlank(definition.Key))
            Refuse("Surface {0} has no key.", definition.Id);
        if (!byKey.emplace(definition.Key, index).second)
            Refuse("Duplicate surface key {0}.", definition.Key);
    }
    // This refuses an empty list too, so `fallback` is a valid position once construction
    // succeeds.
    if (!byId.contains(fallbackId))
        Refuse("Fallback surface {0} is missing.", fallbackId);
    fallback = byId.at(fallbackId);
}

const SurfaceDefinition& SurfaceCatalog::Resolve(std::int32_t id) const {
    const auto found = byId.find(id);
    return definitions[found == byId.end() ? fallback : found->second];
}

const SurfaceDefinition* SurfaceCatalog::TryResolve(std::string_view key) const {
    const auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : &definitions[found->second];
}

SurfaceCatalog SurfaceCatalogJson::Parse(std::string_view json, std::int32_t fallbackId) {
    if (base::IsBlank(json))
        throw base::InvalidArgument("json", "Surface catalog JSON is empty.");
    const auto document = base::Json::Parse(json);
    const auto* items = document.As<base::Json::Array>();
    if (!items)
        throw base::InvalidData("Surface catalog must be a JSON array.");

    std::vector<SurfaceDefinition> definitions;
    for (const auto& item : *items) {
        // Null items are skipped; the others are read straight into their new element.
        if (!item.IsNull())
            base::JsonReader<>(item).Read(item, definitions.emplace_back(), "surface");
    }
    return {std::move(definitions), fallbackId};
}

}  // namespace quarne::content
