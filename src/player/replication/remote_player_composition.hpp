#pragma once

#include "player/presentation/player_presentation_rig.hpp"
#include "player/replication/remote_player_motion_source.hpp"

namespace quarne::player {

/// Marks a template as made for remote players, so that it is checked instead of being stripped of local parts.
class RemotePlayerComposition final : public engine::Component {
public:
    static void Describe(auto& self, auto& json) {
        json.Field(self.presentationRig, "presentationRig");
        json.Field(self.motionSource, "motionSource");
    }

    PlayerPresentationRig* PresentationRig() const { return presentationRig.Get(); }
    RemotePlayerMotionSource* MotionSource() const { return motionSource.Get(); }

    /// Whether the object has what a remote player needs and nothing of a local one. The error names the first fault.
    bool Validate(std::string& error) const;

private:
    /// What the template leaves out is taken from the same object.
    void OnCreate() override;
    std::string FirstFault() const;

    engine::Handle<PlayerPresentationRig> presentationRig;
    engine::Handle<RemotePlayerMotionSource> motionSource;
};

/// Switches off whatever would make a copy of any template move by itself, listen to input, see or hear.
void SanitizeRemoteInstance(const engine::SceneObject& instance);

}  // namespace quarne::player
