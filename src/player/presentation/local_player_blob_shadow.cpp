/*
 * Draws the contact shadow as a blended quad with a generated texture. The quad is built once and
 * kept by handle; each late update casts a ray down from the owner, then places, scales and fades
 * the quad by the distance to the hit, or hides it when there is none.
 */
#include "player/presentation/local_player_blob_shadow.hpp"

#include "engine/physics/physics.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"

namespace quarne::player {

namespace {

/// The ray starts above the feet, in case they are a little inside the ground.
constexpr float RayLift = 0.35f;
/// How much of its size and of its opacity the shadow has lost at full range.
constexpr float Shrinkage = 0.28f;
constexpr float Fading = 0.75f;
constexpr int SortingOrder = 10;

engine::Asset<engine::Texture> MakeBlobTexture() {
    constexpr int Size = LocalPlayerBlobShadow::TextureSize;
    // With 64 texels the middle is 31.5, between the two central ones, which keeps the blob
    // symmetrical.
    constexpr float Middle = (Size - 1) / 2.0f;
    auto image = engine::Image::Filled(engine::Int2(Size));
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Is 1 at the middle, 0 at the rim and negative in the corners, where smoothstep
            // clamps it to transparent.
            const float inside = 1 - glm::length((engine::Vec2(x, y) - Middle) / Middle);
            image.At(x, y) = engine::ToPixel({1, 1, 1, glm::smoothstep(0.0f, 1.0f, inside)});
        }
    }
    return std::make_shared<engine::Texture>("LocalPlayerBlobShadowTexture", std::move(image));
}

}  // namespace

void LocalPlayerBlobShadow::Configure(engine::SceneObject* ownerTransform) {
    owner = ownerTransform;
    EnsureShadow();
}

engine::MeshRenderer& LocalPlayerBlobShadow::EnsureShadow() {
    if (shadow)
        return *shadow;
    const auto sprite = engine::MakeMaterial(GetEngine(), engine::UnlitShader);
    sprite->Name = "LocalPlayerBlobShadowSprite";
    sprite->BaseTexture = MakeBlobTexture();
    sprite->Blended = true;
    sprite->TwoSided = true;

    auto& object = GetScene().Create("LocalPlayerContactShadow");
    shadow = object.Add<engine::MeshRenderer>(engine::PrimitiveMesh(GetEngine(), engine::Primitive::Quad), sprite);
    shadow->Shadows = engine::ShadowCasting::Off;
    shadow->ReceivesShadows = false;
    shadow->SortingOrder = SortingOrder;
    // The texture is white and varies only in alpha, so the tint supplies both the black and the
    // strength.
    shadow->Tint = {0, 0, 0, opacity};
    return *shadow;
}

void LocalPlayerBlobShadow::OnLateUpdate() {
    const auto& caster = owner ? *owner : Object();
    // The lift is added to the range too, so the reach still counts from the feet. The caster's
    // whole layer is left out, or the ray could hit the caster itself.
    const auto ground =
        Service<engine::Physics>().Raycast({caster.Position() + engine::Up * RayLift, engine::Down},
                                           maxGroundDistance + RayLift, {.Layers = ~engine::LayerBit(caster.Layer())});
    auto& renderer = EnsureShadow();
    auto& blob = renderer.Object();
    blob.SetActive(ground.has_value());
    if (!ground)
        return;

    // Runs from 0 at the feet to 1 at full range. With the defaults, 1.5 m up gives 0.5, hence a
    // size of 0.989 and an opacity of 0.2375.
    const float height = engine::InverseLerp(0, maxGroundDistance, ground->Distance - RayLift);
    const float size = diameter * (1 - Shrinkage * height);
    // The small offset along the normal keeps the quad from flickering against the surface it lies
    // on.
    blob.SetPose(ground->Point + ground->Normal * surfaceOffset,
                 engine::RotationBetween(engine::Forward, ground->Normal));
    blob.SetLocalScale({size, size, 1});
    renderer.Tint.a = opacity * (1 - Fading * height);
}

// The shadow is an object of its own in the scene, so it has to be removed explicitly.
void LocalPlayerBlobShadow::OnDestroy() {
    if (shadow)
        shadow->Object().Destroy();
}

}  // namespace quarne::player
