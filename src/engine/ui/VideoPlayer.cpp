/*
 * Loads clips from JSON and plays them by swapping the texture of a raw image. Update adds real
 * time to a clock, derives the frame number from it and calls ShowFrame when that number changes.
 * Play, Stop and SetClip reset the clock and the frame together, so that the two agree.
 */
#include "engine/ui/VideoPlayer.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

// Failures name the clip's key and, where there is one, the field at fault. The optional fields
// keep the defaults of VideoClip when absent.
void VideoClip::RegisterLoader() {
    Assets::RegisterLoader<VideoClip>([](std::string_view keyView) {
        const std::string key(keyView);
        auto text = Assets::ReadText(key);
        if (!text)
            throw DataError(key, "", "expected a clip file, but there is none");
        Json j;
        try {
            j = Json::parse(*text);
        } catch (const Json::parse_error& e) {
            throw DataError(key, "", std::string("expected JSON: ") + e.what());
        }
        if (!j.is_object())
            LoadContext(key, "").Fail("an object with \"frames\"", j);
        // Unknown names are refused, so a misspelling such as "framerate" is reported instead of
        // quietly leaving the default rate.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "frameRate" && it.key() != "loop" && it.key() != "frames")
                LoadContext(key, "").Fail("one of frameRate, loop, frames", Json(it.key()));
        auto clip = std::make_shared<VideoClip>();
        if (j.contains("frameRate")) {
            LoadContext at(key, "frameRate");
            FieldTraits<float>::Read(clip->frameRate, j["frameRate"], at);
            // Written as a negated range so that a NaN fails too. A rate above 0 also keeps Length
            // from being zero for a loaded clip, which Update divides by when looping.
            if (!(clip->frameRate > 0 && clip->frameRate <= 120))
                at.Fail("frames a second, above 0 and up to 120", j["frameRate"]);
        }
        if (j.contains("loop")) {
            LoadContext at(key, "loop");
            FieldTraits<bool>::Read(clip->loop, j["loop"], at);
        }
        std::vector<std::string> frames;
        LoadContext at(key, "frames");
        if (!j.contains("frames"))
            at.Fail("a list of pictures", Json());
        FieldTraits<std::vector<std::string>>::Read(frames, j["frames"], at);
        if (frames.empty())
            at.Fail("a list of pictures", j["frames"]);
        for (size_t i = 0; i < frames.size(); ++i) {
            try {
                clip->frames.push_back(Assets::Load<Texture>(frames[i]));
            } catch (const std::exception& e) {
                // Wraps the picture's own error with its place in the list, such as frames[2] for
                // the third.
                throw DataError(key, "frames[" + std::to_string(i) + "]",
                                "could not load the picture '" + frames[i] + "': " + e.what());
            }
        }
        return clip;
    });
}

void VideoPlayer::Awake() {
    if (!_target.WasSet())
        _target = Ref<RawImage>(Owner().GetComponent<RawImage>());
    ShowFrame();
}

void VideoPlayer::OnEnable() {
    if (_playOnEnable && _clip) {
        _playing = false; // enabling again starts the clip over
        Play();
    }
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    _clip = std::move(clip);
    // Play does nothing while playing, so this must be cleared before the call below. With a null
    // clip, the image keeps the picture it had.
    _playing = false;
    _time = 0;
    _frame = 0;
    ShowFrame();
    if (_playOnEnable && IsActiveAndEnabled())
        Play();
}

void VideoPlayer::Play() {
    if (_playing || !_clip || _clip->frames.empty())
        return;
    _playing = true;
    _time = 0;
    _frame = 0;
    ShowFrame();
}

void VideoPlayer::Stop() {
    _playing = false;
    _time = 0;
    _frame = 0;
    ShowFrame();
}

void VideoPlayer::Update() {
    if (!_playing || !_clip || _clip->frames.empty())
        return;
    // The frame follows from the total time, not from counting updates, so a slow update skips
    // pictures instead of slowing the clip. At 8 frames a second, 0.3 seconds gives 2.4 and so
    // frame 2.
    _time += Time::UnscaledDeltaTime();
    const int count = int(_clip->frames.size());
    // A little slack, so that a frame boundary reached by adding up frame times is not missed by rounding.
    int frame = int(std::floor(_time * double(_clip->frameRate) + 1e-4));
    if (frame >= count) {
        if (_clip->loop) {
            // Four frames at 8 a second last 0.5 seconds. At 0.55 the frame comes out as 4 and
            // wraps to 0, and the time goes back to 0.05, keeping the remainder so that loops do
            // not drift.
            _time = std::fmod(_time, double(_clip->Length()));
            frame %= count;
        } else {
            // A clip that does not loop rests on its last picture, and Play can then start it
            // over.
            frame = count - 1;
            _playing = false;
        }
    }
    if (frame != _frame) {
        _frame = frame;
        ShowFrame();
    }
}

void VideoPlayer::ShowFrame() {
    RawImage* image = _target.Get();
    if (!image || !_clip || _clip->frames.empty())
        return;
    image->SetTexture(_clip->frames[size_t(std::clamp(_frame, 0, int(_clip->frames.size()) - 1))]);
}

} // namespace Engine
