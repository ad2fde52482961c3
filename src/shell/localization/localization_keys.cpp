#include "shell/localization/localization_keys.hpp"

#include <array>
#include <bit>

namespace quarne::shell::LocalizationKeys {
namespace {

/// A group holds nothing but keys, so it can be read as an array of them, and no key has to be listed twice.
template <class Group>
void Collect(std::set<std::string_view>& keys, const Group& group) {
    for (const Key key : std::bit_cast<std::array<Key, sizeof(Group) / sizeof(Key)>>(group))
        keys.insert(key);
}

}  // namespace

std::set<std::string_view> All() {
    std::set<std::string_view> keys;
    const auto collect = [&](const auto&... groups) { (Collect(keys, groups), ...); };
    collect(Common, Auth, Character, Settings, Language, Pause, Hud, Dialog, Extended);
    return keys;
}

}  // namespace quarne::shell::LocalizationKeys
