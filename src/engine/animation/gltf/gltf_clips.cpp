/*
 * Turns the animations of a glTF file into clips of whole poses, sampled about 60 times a second.
 * The keys of each animated property are read into a track, and every track then writes its
 * property into each frame. Frames start out as the rest pose, so whatever no track touches stays
 * at rest. A budget shared by the file's clips is checked before the frames of each are allocated.
 */
#include "engine/animation/gltf/gltf_import.hpp"

#include <algorithm>

namespace quarne::engine {

namespace {

constexpr float FramesPerSecond = 60;
/// In all clips of a file together: about 80 MB.
constexpr double MaxJointPoses = 2e6;

/// The keys of one property of one joint.
class Track {
public:
    Track(const GltfFile& file, const tinygltf::AnimationSampler& sampler, int movedJoint, std::string movedProperty)
        : joint(movedJoint), property(std::move(movedProperty)), stepped(sampler.interpolation == "STEP") {
        for (const auto& time : file.ReadVectors(sampler.input))
            times.push_back(time.x);
        // A spline has a tangent before and after each value. Only its values are used.
        const std::size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        // Sorted times are what the binary search in `Apply` relies on. There is at least one key,
        // because the file refuses empty accessors.
        const auto outputs = file.ReadVectors(sampler.output);
        if (outputs.size() != times.size() * stride || !std::ranges::is_sorted(times))
            RefuseGltf("the keys of an animation do not fit their times");
        // A spline starts at 3 / 2 = 1 and takes the outputs 1, 4, 7 and so on, between their
        // tangents. Otherwise the start is 0 and the step 1.
        for (auto index = stride / 2; index < outputs.size(); index += stride)
            values.push_back(outputs[index]);
    }

    float Seconds() const { return times.back(); }

    void Apply(float time, std::vector<JointPose>& pose) const {
        // With keys at 0, 1 and 2 seconds, a time of 1.25 finds key 2 as the later one and blends
        // a quarter of the way from key 1. Before the first key and from the last one on, both
        // ends are the same key.
        const auto later = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
        const auto from = later == 0 ? 0 : later - 1;
        const auto to = std::min(later, times.size() - 1);
        const float share = stepped ? 0 : InverseLerp(times[from], times[to], time);
        if (property == "rotation")
            pose[joint].Rotation = Slerp(MirroredRotation(values[from]), MirroredRotation(values[to]), share);
        else if (property == "translation")
            pose[joint].Position = MirroredVector(Lerp(values[from], values[to], share));
        else
            pose[joint].Scale = Lerp(values[from], values[to], share);
    }

private:
    int joint;
    std::string property;
    bool stepped;
    std::vector<float> times;
    std::vector<Vec4> values;
};

std::vector<Track> TracksOf(const GltfFile& file, const GltfNodes& nodes, const tinygltf::Animation& animation) {
    std::vector<Track> tracks;
    for (const auto& channel : animation.channels) {
        const auto& property = channel.target_path;
        // Channels without a node, for nodes outside the scene or for other properties are passed
        // over and do not fail the import.
        const int joint = channel.target_node < 0 ? -1 : nodes.JointOf(channel.target_node);
        if (joint >= 0 && (property == "rotation" || property == "translation" || property == "scale"))
            tracks.emplace_back(file, ItemAt(animation.samplers, channel.sampler), joint, property);
    }
    return tracks;
}

}  // namespace

std::vector<AnimationClip> ReadClips(const GltfFile& file, const GltfNodes& nodes) {
    const auto& restPose = nodes.Rig().RestPose;
    std::vector<AnimationClip> clips;
    double jointPoses = 0;
    for (const auto& animation : file->animations) {
        const auto tracks = TracksOf(file, nodes, animation);
        // The least length of one frame gives at least one interval, hence two poses, and keeps
        // the division by `intervals` from meeting 0.
        auto& clip = clips.emplace_back(animation.name, 1 / FramesPerSecond);
        for (const auto& track : tracks)
            clip.Seconds = std::max(clip.Seconds, track.Seconds());

        const float intervals = std::round(clip.Seconds * FramesPerSecond);
        // Counting in double lets an absurd length fail the check before it is converted to an
        // integer. Tracks count when they outnumber the joints, as each is applied in every frame.
        // Ten seconds with 50 joints and no more tracks cost 601 * 50 = 30050.
        jointPoses += (intervals + 1.0) * static_cast<double>(std::max(restPose.size(), tracks.size()));
        if (jointPoses > MaxJointPoses)
            RefuseGltf("its animations are too long");
        clip.Frames.assign(static_cast<std::size_t>(intervals) + 1, restPose);
        for (std::size_t frame = 0; frame < clip.Frames.size(); ++frame) {
            // Dividing the clip evenly puts the last pose exactly at its end: 0.51 seconds become
            // 31 intervals, each slightly shorter than 1/60 second.
            for (const auto& track : tracks)
                track.Apply(clip.Seconds * static_cast<float>(frame) / intervals, clip.Frames[frame]);
        }
    }
    return clips;
}

}  // namespace quarne::engine
