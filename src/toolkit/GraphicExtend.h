#pragma once
// Alpha of an interface graphic that may already be gone: reading a missing one gives 0, writing it does nothing.

#include "engine/ui/Graphic.h"

namespace HobrenfelLab {

class GraphicExtend {
public:
    static void SetAlpha(Engine::Graphic* source, float alpha) {
        if (source)
            source->SetAlpha(alpha);
    }
    static float GetAlpha(const Engine::Graphic* source) { return source ? source->Alpha() : 0.0f; }
};

} // namespace HobrenfelLab
