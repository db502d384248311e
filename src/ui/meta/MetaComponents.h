#pragma once
// Registers the components of the map scene's screens, so that the map and its window templates can name them.
// Each screen registers its own; the shared red-dot and tooltip parts are registered here.

namespace Quillmoor {

void RegisterMetaComponents();

void RegisterMapComponents();             // the map, its level buttons and meta buttons
void RegisterBriefingComponents();        // the level briefing and its loadout
void RegisterTowerMenuComponents();       // the tower menu and its upgrades
void RegisterDevelopmentTreeComponents(); // talents, trees, tabs, purchase and rollback
void RegisterStoryComponents();           // the chat, the bestiary and the achievement list
void RegisterFinaleComponents();          // the ending and the rate prompt

} // namespace Quillmoor
