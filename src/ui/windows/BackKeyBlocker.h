#pragma once
// Lies on the cover that a boss's introduction or the level's end spreads over the screen: while the cover is
// shown, the back key does nothing at all, however often it is pressed. It keeps an action of its own on top of
// the back-key stack, and the stack drops that action by itself once the cover has gone.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace Quillmoor {

class IGlobalInputService;

class BackKeyBlocker : public Engine::Component {
public:
    static void Describe(Engine::Fields<BackKeyBlocker>& fields) { fields.Inject(&BackKeyBlocker::Construct); }

    void Construct(IGlobalInputService& globalInputService) { _globalInputService = &globalInputService; }

protected:
    void OnEnable() override { Stack(); }

private:
    /// One press takes the action; it puts itself back for the next one while the cover is still there.
    void Stack();

    IGlobalInputService* _globalInputService = nullptr;
};

} // namespace Quillmoor
