#pragma once
// Every enabled drawing component, in the order it was enabled. Components add themselves when enabled and
// leave when disabled or destroyed, so that gathering a frame walks only what can be seen.

#include <algorithm>
#include <vector>

namespace Engine {

class Camera;
class MeshRenderer;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class Lighting;
class Fog;

class RenderRegistry {
public:
    template <class T>
    static void Add(T* item) {
        auto& list = List<T>();
        if (std::find(list.begin(), list.end(), item) == list.end())
            list.push_back(item);
    }
    template <class T>
    static void Remove(T* item) {
        std::erase(List<T>(), item);
    }
    template <class T>
    static const std::vector<T*>& All() {
        return List<T>();
    }

    static const std::vector<Camera*>& Cameras() { return List<Camera>(); }

private:
    template <class T>
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};

} // namespace Engine
