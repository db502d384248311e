#pragma once
// The short looping clips of the tutorials: a clip is a list of frame pictures shown at a frame rate, and the
// player shows them one after another in a raw image, on real time, so that a paused game still plays them.
// A clip is a file under data/ (data/sprites/clips/heartbeat.json):
//
//     { "frameRate": 8, "loop": true, "frames": ["sprites/clips/heartbeat_0.svg", "sprites/clips/heartbeat_1.svg"] }
//
// A frame may appear more than once; its picture is loaded once.

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <vector>

namespace Engine {

struct VideoClip {
    std::vector<std::shared_ptr<Texture>> frames;
    float frameRate = 12; // frames a second
    bool loop = true;

    /// Seconds from the first frame to the end of the last.
    float Length() const { return frameRate > 0 ? float(frames.size()) / frameRate : 0; }
    /// Assets::Load<VideoClip>(key) reads the format above.
    static void RegisterLoader();
};

class VideoPlayer : public Component {
public:
    static void Describe(Fields<VideoPlayer>& fields) {
        fields("clip", &VideoPlayer::_clip);
        fields("target", &VideoPlayer::_target);
        fields("playOnEnable", &VideoPlayer::_playOnEnable);
        fields.Action("Play", &VideoPlayer::Play);
        fields.Action("Stop", &VideoPlayer::Stop);
    }

    const std::shared_ptr<VideoClip>& Clip() const { return _clip; }
    /// Shows the new clip's first frame; it plays at once when the player plays on enable and is active.
    void SetClip(std::shared_ptr<VideoClip> clip);
    /// The raw image it shows frames in; by default the one on its own object.
    RawImage* Target() const { return _target.Get(); }
    void SetTarget(RawImage* image) { _target = Ref<RawImage>(image), ShowFrame(); }
    bool PlayOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool value) { _playOnEnable = value; }

    /// From the first frame, unless it is playing already.
    void Play();
    /// Back to the first frame, and still.
    void Stop();
    bool IsPlaying() const { return _playing; }
    /// The frame shown now, from 0.
    int Frame() const { return _frame; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _playing = false; }
    void Update() override;

private:
    void ShowFrame();

    std::shared_ptr<VideoClip> _clip;
    Ref<RawImage> _target;
    bool _playOnEnable = true;
    bool _playing = false;
    double _time = 0; // real seconds since the first frame
    int _frame = 0;
};

} // namespace Engine
