/*
 * Ties component classes of the chat, bestiary and achievement screens to the names they are
 * registered under. A single function fills the shared component registry, and no component is
 * created here. The long include list serves that job: a header such as AchievementViews.h only
 * forward-declares Button, Image, Sprite and others, while the Register templates are instantiated
 * here, where full types may be needed.
 */
#include "ui/meta/MetaComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/INotificationService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "infrastructure/services/IWindowService.h"
#include "ui/meta/PopUps.h"
#include "ui/meta/achievements/AchievementViews.h"
#include "ui/meta/achievements/AchievementsWindow.h"
#include "ui/meta/bestiary/BestiaryViews.h"
#include "ui/meta/bestiary/BestiaryWindow.h"
#include "ui/meta/chat/ChatWindow.h"
#include "ui/meta/chat/MessageView.h"
#include "ui/windows/NotificationDot.h"
#include "world/SystemActions.h"

namespace Quillmoor {

// The compiler does not check a string against the class beside it: renaming a class leaves its
// string as it was, and a mistyped string still builds. Including a header registers nothing, so a
// new component takes a Register call of its own.
void RegisterStoryComponents() {
    auto& registry = Engine::ComponentRegistry::Instance();
    registry.Register<ChatWindow>("ChatWindow");
    registry.Register<MessageView>("MessageView");
    registry.Register<PlayerMessageView>("PlayerMessageView");
    registry.Register<SorvaneMessageView>("SorvaneMessageView");
    registry.Register<BestiaryWindow>("BestiaryWindow");
    registry.Register<SpamItemsContainerView>("SpamItemsContainerView");
    registry.Register<SpamItem>("SpamItem");
    registry.Register<RewardContainerView>("RewardContainerView");
    registry.Register<StatsContainerView>("StatsContainerView");
    registry.Register<StatElement>("StatElement");
    registry.Register<AchievementsWindow>("AchievementsWindow");
    registry.Register<AchievementContainerView>("AchievementContainerView");
    registry.Register<AchievementItem>("AchievementItem");
}

} // namespace Quillmoor
