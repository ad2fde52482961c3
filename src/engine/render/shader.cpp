/*
 * Builds a shader's source by pasting other shader assets over its include directives, and finds
 * out by text search which uniforms that source declares.
 */
#include "engine/render/shader.hpp"

#include "base/errors.hpp"
#include "engine/assets/assets.hpp"

namespace quarne::engine {

Asset<Shader> Shader::Load(const AssetFile& file) {
    constexpr std::string_view Directive = "#include \"";
    std::string source(base::AsText(file.Content));
    // The search resumes where the pasted text begins, so directives inside it are expanded too.
    for (auto start = source.find(Directive); start != std::string::npos; start = source.find(Directive, start)) {
        const auto path = start + Directive.size();
        const auto quote = source.find('"', path);
        if (quote == std::string::npos)
            throw base::InvalidData("An include lacks its closing quote.");
        const auto included = file.Origin.Require<Shader>(source.substr(path, quote - path));
        // Directive and both quotes go: `#include "A"` at 0 has its closing quote at 11, so 12
        // characters are replaced.
        source.replace(start, quote + 1 - start, included->Source);
    }
    return std::make_shared<Shader>(Shader{file.Name, std::move(source)});
}

bool Shader::HasProperty(std::string_view property) const {
    const auto declares = [&](std::string_view type) {
        // The match is literal: one space before the name, and the semicolon right after it.
        return Source.find(std::string(type).append(property).append(";")) != std::string::npos;
    };
    return declares("uniform float ") || declares("uniform vec4 ");
}

}  // namespace quarne::engine
