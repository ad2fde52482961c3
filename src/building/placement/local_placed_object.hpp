#pragma once

#include "engine/scene/component.hpp"

#include <string>
#include <utility>

namespace quarne::building {

/// Marks the root of an object that was built on this client, and so can be removed again.
class LocalPlacedObject final : public engine::Component {
public:
    LocalPlacedObject(std::string objectId, std::string modelKey)
        : ObjectId(std::move(objectId)), ModelKey(std::move(modelKey)) {}

    const std::string ObjectId;
    const std::string ModelKey;
};

}  // namespace quarne::building
