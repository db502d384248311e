#pragma once
// Registers the animation components, so that templates can name them.

namespace Engine {

/// Animator.
void RegisterAnimationComponents();

} // namespace Engine
