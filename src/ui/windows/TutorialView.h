#pragma once
// The paged manual window that every tutorial template carries. Whoever opened it learns through OnTutorialDone
// that the player has finished or closed it.

#include "engine/core/Event.h"
#include "ui/windows/WindowBase.h"

namespace Quillmoor {

class TutorialView : public WindowBase {
public:
    static void Describe(Engine::Fields<TutorialView>& fields) { fields.Base<WindowBase>(); }

    /// Raised when the player has finished or closed the manual.
    Engine::Event<> OnTutorialDone;

    void NotifyTutorialDone() { OnTutorialDone(); }
};

} // namespace Quillmoor
