// The tweens of a scene object's transform: moves, hops, scales and turns.
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

#include <cmath>

namespace Engine {
namespace {

// The transform is looked up again for every read and write instead of being kept, because the
// object can be destroyed between two frames. Inside Begin and Apply the exception is caught by
// Core::Guarded, which marks the tween as lost.
Transform& TransformOf(const Ref<SceneObject>& object) {
    return object->GetTransform(); // throws MissingObject once the object is gone: the tween ends silently
}

template <class T>
Tween Value(const Ref<SceneObject>& object, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    // An empty reference gives an empty handle and launches nothing, so the caller can still chain
    // calls on the result.
    if (!object)
        return {};
    return Tween::To<T>(Ref<Object>(object), std::move(get), std::move(set), end, duration);
}

/// A hop from the start position to an end position, `jumps` times `height` above the straight way.
class JumpCore : public TweenDetail::Core {
public:
    // At least one hop is kept: with a count of 0, e * _jumps would stay 0 and the object would
    // slide along the straight line.
    JumpCore(Ref<SceneObject> object, glm::vec3 end, float height, int jumps)
        : _object(object), _end(end), _height(height), _jumps(std::max(jumps, 1)) {}

protected:
    // Runs at the first render after the delay, not when the tween is made, so a jump placed later
    // in a sequence starts from where the earlier tweens left the object. With relative set, _end
    // is an offset from that place.
    void Begin() override {
        _from = TransformOf(_object).Position();
        _to = relative ? _from + _end : _end;
    }
    void Apply(float e, int increments) override {
        glm::vec3 p = _from + (_to - _from) * (e + float(increments));
        // The fraction of e * _jumps is the progress within the current hop. With 2 jumps and
        // height 3, e = 0.25 gives hop 0.5 and a lift of 3 * 4 * 0.25 = 3, the peak; e = 0.5 gives
        // hop 0, back on the line.
        float hop = e * float(_jumps);
        hop -= std::floor(hop);
        // An ease that overshoots passes 1 before it settles; without this the object would begin
        // an extra hop there.
        if (e >= 1)
            hop = 0;
        p.y += _height * 4 * hop * (1 - hop);
        TransformOf(_object).SetPosition(p);
    }

private:
    Ref<SceneObject> _object;
    glm::vec3 _end, _from{0}, _to{0};
    float _height;
    int _jumps;
};

/// A turn, local or in the world, the shortest way or angle by angle.
class RotateCore : public TweenDetail::Core {
public:
    RotateCore(Ref<SceneObject> object, bool local, RotateMode mode, glm::vec3 endEuler, glm::quat endRotation)
        : _object(object), _local(local), _mode(mode), _endEuler(endEuler), _endRotation(endRotation) {}
    bool lookAt = false; // _endEuler is then a point to face

protected:
    void Begin() override {
        Transform& t = TransformOf(_object);
        _fromRotation = _local ? t.LocalRotation() : t.Rotation();
        _fromEuler = _local ? t.LocalEulerAngles() : t.EulerAngles();
        if (lookAt) {
            // The direction is taken once, from the world position at the start, so neither the
            // point nor a moving object is followed afterwards. When the object already stands on
            // the point there is no direction to face, and it keeps its rotation.
            glm::vec3 dir = _endEuler - t.Position();
            _toRotation = glm::dot(dir, dir) > 1e-12f ? Transform::LookRotation(dir) : _fromRotation;
            _mode = RotateMode::Shortest;
        } else if (_mode == RotateMode::Euler) {
            _toEuler = relative ? _fromEuler + _endEuler : _endEuler;
        } else {
            // The extra turn is multiplied on the right, so it turns about the object's own axes
            // as they stand at the start.
            _toRotation = relative ? _fromRotation * _endRotation : _endRotation;
        }
        // A quaternion and its negative describe the same rotation. A negative dot product means
        // the two lie on opposite sides, so the end is flipped to leave the shorter arc between
        // them.
        if (_mode == RotateMode::Shortest && glm::dot(_fromRotation, _toRotation) < 0)
            _toRotation = -_toRotation;
    }
    void Apply(float e, int increments) override {
        Transform& t = TransformOf(_object);
        if (_mode == RotateMode::Euler) {
            // Each angle runs on its own, so turns beyond 360 degrees survive: from 0 to 720, e =
            // 0.25 gives 180 and the whole tween makes two full turns. Incremental loops add up
            // here; the slerp below ignores increments and repeats the same turn.
            glm::vec3 euler = _fromEuler + (_toEuler - _fromEuler) * (e + float(increments));
            _local ? t.SetLocalEulerAngles(euler) : t.SetEulerAngles(euler);
            return;
        }
        glm::quat q = glm::slerp(_fromRotation, _toRotation, e);
        _local ? t.SetLocalRotation(q) : t.SetRotation(q);
    }

private:
    Ref<SceneObject> _object;
    bool _local;
    RotateMode _mode;
    glm::vec3 _endEuler, _fromEuler{0}, _toEuler{0};
    glm::quat _endRotation, _fromRotation{1, 0, 0, 0}, _toRotation{1, 0, 0, 0};
};

} // namespace

Tween Tween::Move(Ref<SceneObject> object, glm::vec3 end, float duration) {
    return Value<glm::vec3>(
        object, [object] { return TransformOf(object).Position(); },
        [object](glm::vec3 p) { TransformOf(object).SetPosition(p); }, end, duration);
}

Tween Tween::MoveY(Ref<SceneObject> object, float end, float duration) {
    return Value<float>(
        object, [object] { return TransformOf(object).Position().y; },
        [object](float y) {
            // The other two axes are read afresh at each step, so another tween or game code can
            // move x and z at the same time without being overwritten by old values. LocalMoveY
            // and ScaleZ work the same way.
            Transform& t = TransformOf(object);
            glm::vec3 p = t.Position();
            t.SetPosition({p.x, y, p.z});
        },
        end, duration);
}

Tween Tween::LocalMove(Ref<SceneObject> object, glm::vec3 end, float duration) {
    return Value<glm::vec3>(
        object, [object] { return TransformOf(object).LocalPosition(); },
        [object](glm::vec3 p) { TransformOf(object).SetLocalPosition(p); }, end, duration);
}

Tween Tween::LocalMoveY(Ref<SceneObject> object, float end, float duration) {
    return Value<float>(
        object, [object] { return TransformOf(object).LocalPosition().y; },
        [object](float y) {
            Transform& t = TransformOf(object);
            glm::vec3 p = t.LocalPosition();
            t.SetLocalPosition({p.x, y, p.z});
        },
        end, duration);
}

Tween Tween::Jump(Ref<SceneObject> object, glm::vec3 end, float height, int jumps, float duration) {
    if (!object)
        return {};
    return Launch(std::make_shared<JumpCore>(object, end, height, jumps), object.Get(), duration);
}

Tween Tween::Scale(Ref<SceneObject> object, glm::vec3 end, float duration) {
    return Value<glm::vec3>(
        object, [object] { return TransformOf(object).LocalScale(); },
        [object](glm::vec3 s) { TransformOf(object).SetLocalScale(s); }, end, duration);
}

Tween Tween::Scale(Ref<SceneObject> object, float end, float duration) {
    return Scale(object, glm::vec3(end), duration);
}

Tween Tween::ScaleZ(Ref<SceneObject> object, float end, float duration) {
    return Value<float>(
        object, [object] { return TransformOf(object).LocalScale().z; },
        [object](float z) {
            Transform& t = TransformOf(object);
            glm::vec3 s = t.LocalScale();
            t.SetLocalScale({s.x, s.y, z});
        },
        end, duration);
}

Tween Tween::Rotate(Ref<SceneObject> object, glm::vec3 endEuler, float duration, RotateMode mode) {
    if (!object)
        return {};
    auto core = std::make_shared<RotateCore>(object, false, mode, endEuler, Transform::FromEuler(endEuler));
    return Launch(core, object.Get(), duration);
}

Tween Tween::LocalRotate(Ref<SceneObject> object, glm::vec3 endEuler, float duration, RotateMode mode) {
    if (!object)
        return {};
    auto core = std::make_shared<RotateCore>(object, true, mode, endEuler, Transform::FromEuler(endEuler));
    return Launch(core, object.Get(), duration);
}

Tween Tween::LocalRotate(Ref<SceneObject> object, glm::quat end, float duration) {
    if (!object)
        return {};
    // In Shortest mode Begin reads only the quaternion; the Euler angles just fill the
    // constructor's argument.
    auto core = std::make_shared<RotateCore>(object, true, RotateMode::Shortest, Transform::ToEuler(end), end);
    return Launch(core, object.Get(), duration);
}

Tween Tween::LookAt(Ref<SceneObject> object, glm::vec3 point, float duration) {
    if (!object)
        return {};
    // The point travels in the endEuler argument, and the identity rotation is a placeholder that
    // Begin replaces. The lookAt flag has to be set before Begin runs, or the point would be
    // ignored.
    auto core = std::make_shared<RotateCore>(object, false, RotateMode::Shortest, point, glm::quat(1, 0, 0, 0));
    core->lookAt = true;
    return Launch(core, object.Get(), duration);
}

} // namespace Engine
