/*
 * Describes how a character gathers, talks, claims a quest reward and trades with a vendor. Each
 * request opens with the zone session, the character and the sender's InteractionRequestId, and
 * then names its target. Each acceptance drops the session, repeats the character and that number,
 * and ends with a ContentRevision. Refusals travel as Rejected and have no type here.
 */
#pragma once

#include "protocol/record.hpp"

namespace quarne::protocol {

/// `InteractionRequestId` is the sender's own number for an interaction; the acceptance names it again.
struct GatherRequest {
    static constexpr auto Kind = MessageKind::GatherRequest;
    base::Uuid ZoneSessionId;
    std::uint64_t CharacterId = 0;
    std::uint64_t InteractionRequestId = 0;
    // This is the thing being gathered; the NodeId of a dialogue belongs to a different set, read
    // together with a DialogueId.
    std::uint64_t NodeId = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.InteractionRequestId, "InteractionRequestId");
        wire.Number(self.NodeId, "NodeId");
    }
    bool operator==(const GatherRequest&) const = default;
};

// The only acceptance here with a ZoneTick. It does not repeat the NodeId, so the client must
// remember which node belongs to its InteractionRequestId.
struct GatherAccepted {
    static constexpr auto Kind = MessageKind::GatherAccepted;
    std::uint64_t CharacterId = 0;
    std::uint64_t InteractionRequestId = 0;
    std::uint64_t ZoneTick = 0;
    std::uint64_t ContentRevision = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.InteractionRequestId, "InteractionRequestId");
        wire.Number(self.ZoneTick, "ZoneTick");
        wire.Number(self.ContentRevision, "ContentRevision");
    }
    bool operator==(const GatherAccepted&) const = default;
};

// Names dialogue, node and choice together. The node says where in the dialogue the player was
// when choosing, so a choice made from an outdated screen can be told from a current one.
struct DialogueChoiceRequest {
    static constexpr auto Kind = MessageKind::DialogueChoice;
    base::Uuid ZoneSessionId;
    std::uint64_t CharacterId = 0;
    std::uint64_t InteractionRequestId = 0;
    std::uint64_t DialogueId = 0;
    std::uint64_t NodeId = 0;
    std::uint64_t ChoiceId = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.InteractionRequestId, "InteractionRequestId");
        wire.Number(self.DialogueId, "DialogueId");
        wire.Number(self.NodeId, "NodeId");
        wire.Number(self.ChoiceId, "ChoiceId");
    }
    bool operator==(const DialogueChoiceRequest&) const = default;
};

// Repeats all three dialogue ids from the request, in the same order, so the reply can be
// understood without looking the request up. It does not carry the node that comes next.
struct DialogueChoiceAccepted {
    static constexpr auto Kind = MessageKind::DialogueChoiceAccepted;
    std::uint64_t CharacterId = 0;
    std::uint64_t InteractionRequestId = 0;
    std::uint64_t DialogueId = 0;
    std::uint64_t NodeId = 0;
    std::uint64_t ChoiceId = 0;
    std::uint64_t ContentRevision = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.InteractionRequestId, "InteractionRequestId");
        wire.Number(self.DialogueId, "DialogueId");
        wire.Number(self.NodeId, "NodeId");
        wire.Number(self.ChoiceId, "ChoiceId");
        wire.Number(self.ContentRevision, "ContentRevision");
    }
    bool operator==(const DialogueChoiceAccepted&) const = default;
};

// Matches GatherRequest in layout: a session id and three numbers, then one more that is a quest
// here and a node there. The header's kind decides which it is.
struct QuestClaimRequest {
    static constexpr auto Kind = MessageKind::QuestClaim;
    base::Uuid ZoneSessionId;
    std::uint64_t CharacterId = 0;
    std::uint64_t InteractionRequestId = 0;
    std::uint64_t QuestId = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.InteractionRequestId, "InteractionRequestId");
        wire.Number(self.QuestId, "QuestId");
    }
    bool operator==(const QuestClaimRequest&) const = default;
};

// Confirms which quest was rewarded but does not list the rewards; a client has to learn of them
// by another message.
struct QuestRewarded {
    static constexpr auto Kind = MessageKind::QuestRewarded;
    std::uint64_t CharacterId = 0;
    std::uint64_t InteractionRequestId = 0;
    std::uint64_t QuestId = 0;
    std::uint64_t ContentRevision = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.InteractionRequestId, "InteractionRequestId");
        wire.Number(self.QuestId, "QuestId");
        wire.Number(self.ContentRevision, "ContentRevision");
    }
    bool operator==(const QuestRewarded&) const = default;
};

// States what to trade and how much, but no price. The client first sees the price that applied in
// the UnitPrice of the acceptance.
struct VendorTransactionRequest {
    static constexpr auto Kind = MessageKind::VendorTransaction;
    base::Uuid ZoneSessionId;
    std::uint64_t CharacterId = 0;
    std::uint64_t InteractionRequestId = 0;
    std::uint64_t VendorId = 0;
    std::uint64_t ItemDefinitionId = 0;
    // Zero can be encoded like any other number, and it is also the default, so a forgotten
    // quantity is not caught by this description.
    std::uint32_t Quantity = 0;
    // The default is a purchase, so a sender that means to sell must set this field.
    VendorTransactionSide Side = VendorTransactionSide::BuyFromVendor;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.InteractionRequestId, "InteractionRequestId");
        wire.Number(self.VendorId, "VendorId");
        wire.Number(self.ItemDefinitionId, "ItemDefinitionId");
        wire.Number(self.Quantity, "Quantity");
        // An enumeration goes through Choice where plain integers go through Number.
        wire.Choice(self.Side, "Side");
    }
    bool operator==(const VendorTransactionRequest&) const = default;
};

// Repeats the trade in the order of the request, with UnitPrice and ContentRevision added behind
// it.
struct VendorTransactionAccepted {
    static constexpr auto Kind = MessageKind::VendorTransactionAccepted;
    std::uint64_t CharacterId = 0;
    std::uint64_t InteractionRequestId = 0;
    std::uint64_t VendorId = 0;
    std::uint64_t ItemDefinitionId = 0;
    std::uint32_t Quantity = 0;
    VendorTransactionSide Side = VendorTransactionSide::BuyFromVendor;
    // The price is for one item: 3 items at 250 come to 750. The sum is not sent, and a client
    // that multiplies should keep it in 64 bits, since the price alone may need them.
    std::uint64_t UnitPrice = 0;
    std::uint64_t ContentRevision = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.InteractionRequestId, "InteractionRequestId");
        wire.Number(self.VendorId, "VendorId");
        wire.Number(self.ItemDefinitionId, "ItemDefinitionId");
        wire.Number(self.Quantity, "Quantity");
        wire.Choice(self.Side, "Side");
        wire.Number(self.UnitPrice, "UnitPrice");
        wire.Number(self.ContentRevision, "ContentRevision");
    }
    bool operator==(const VendorTransactionAccepted&) const = default;
};

}  // namespace quarne::protocol
