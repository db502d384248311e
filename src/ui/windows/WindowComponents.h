#pragma once
// Registers the components of the game's windows, so that window templates and menu scenes can name them.

namespace Quillmoor {

void RegisterWindowComponents();

} // namespace Quillmoor
