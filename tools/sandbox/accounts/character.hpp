#pragma once

#include "protocol/records/character.hpp"
#include "sandbox/accounts/inventory.hpp"

#include <optional>

namespace quarne::sandbox {

/// What is kept of a character between visits.
struct Character {
    /// Millimetres and milliradians. The height is always taken from the ground.
    struct Whereabouts {
        std::int64_t X = 0;
        std::int64_t Z = 0;
        std::int16_t Yaw = 0;

        static void Describe(auto& self, auto& json) {
            json.Field(self.X, "x");
            json.Field(self.Z, "z");
            json.Field(self.Yaw, "yaw");
        }
    };

    protocol::CharacterSummary Summary;
    std::string AccountId;
    /// The operation that made it, by which a repeated request is known.
    std::string CreatedBy;
    std::optional<Whereabouts> LastSeen;
    Inventory Items;

    std::uint64_t Id() const { return Summary.CharacterId; }

    static void Describe(auto& self, auto& json) {
        json.Field(self.Summary.CharacterId, "id");
        json.Field(self.Summary.Name, "name");
        json.Field(self.Summary.Level, "level");
        json.Field(self.Summary.RaceId, "race");
        json.Field(self.Summary.ClassId, "class");
        json.Field(self.Summary.Appearance.BodyType, "bodyType");
        json.Field(self.Summary.Appearance.FaceId, "face");
        json.Field(self.Summary.Appearance.HairId, "hair");
        json.Field(self.Summary.Appearance.HairColor, "hairColor");
        json.Field(self.Summary.Appearance.SkinTone, "skinTone");
        json.Field(self.AccountId, "account");
        json.Field(self.CreatedBy, "createdBy");
        json.Field(self.LastSeen, "lastSeen");
        json.Field(self.Items, "inventory");
    }
};

}  // namespace quarne::sandbox
