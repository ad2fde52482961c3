#pragma once

#include "engine/scene/component.hpp"

namespace quarne::engine {
class Dropdown;
class Text;
}  // namespace quarne::engine

namespace quarne::shell {

/// Refreshes a control on the same object whenever it is enabled or, while enabled, the language changes.
class LocalizedControl : public engine::Component {
public:
    virtual void Refresh() = 0;

private:
    void OnEnable() override;
    void OnDisable() override { languageChanged.Reset(); }

    base::Subscription languageChanged;
};

class LocalizedText final : public LocalizedControl {
public:
    void Initialize(std::string_view key);
    void Refresh() override;

private:
    /// Empty until `Initialize`, so that adding the component does not blank the label.
    std::optional<std::string> localizationKey;
};

/// The engine has one label for plain and rich text.
using LocalizedRichText = LocalizedText;

class LocalizedDropdown final : public LocalizedControl {
public:
    void Initialize(std::vector<std::string> keys);
    /// Keeps the chosen index, and tells no listener.
    void Refresh() override;

private:
    std::vector<std::string> optionKeys;
};

namespace GameLocalizationUi {

/// Binding again replaces the key. Labels that show data, such as a name or typed text, must stay unbound.
void Bind(engine::Text& label, std::string_view key);
void Bind(engine::Dropdown& dropdown, std::vector<std::string> optionKeys);

/// Ends the label's binding and shows the text as it is, now and after a change of language.
void ShowVerbatim(engine::Text& label, std::string_view text);

}  // namespace GameLocalizationUi
}  // namespace quarne::shell
