#pragma once

#include "base/bytes.hpp"

#include <filesystem>

namespace quarne::engine {

/// A set of asset files under relative names such as "Icons/item/axe.png".
class AssetSource {
public:
    virtual ~AssetSource() = default;

    virtual bool Contains(std::string_view fileName) const = 0;
    virtual base::Bytes Read(std::string_view fileName) const = 0;
};

/// The files below a folder. A name that would lead out of it is not contained.
class FolderSource final : public AssetSource {
public:
    explicit FolderSource(std::filesystem::path root) : folder(std::move(root)) {}

    bool Contains(std::string_view fileName) const override;
    base::Bytes Read(std::string_view fileName) const override;

private:
    std::filesystem::path folder;
};

}  // namespace quarne::engine
