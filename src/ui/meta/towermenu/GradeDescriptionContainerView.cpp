/*
 * Fills the description of one tower grade from static data and localized texts.
 * LoadTowerDescription looks up the grade's record, hands its unit data to the static text helpers
 * and the grade itself to ShowPicture, then sets the damage icon and its pop-up. Init must run
 * first, because both services are used without a null check. A grade that can't be found still
 * gets the tower's name and texts, but no picture.
 */
#include "ui/meta/towermenu/GradeDescriptionContainerView.h"

#include "engine/assets/Assets.h"
#include "engine/render/Portraits.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/helpers/TowerDamage.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "ui/meta/PopUps.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Quillmoor {

namespace {} // namespace

void GradeDescriptionContainerView::Init(LocalizationService& localizationService,
                                         IStaticDataService& staticDataService) {
    _localizationService = &localizationService;
    _staticDataService = &staticDataService;
}

std::optional<std::string> GradeDescriptionContainerView::DescriptionValue(TowerID towerID,
                                                                           const PrefabStaticData* family) {
    // The same numbers as the level's description of that grade, which reads the same texts.
    if (towerID == TowerID::Totem) {
        // Casting a null or differently typed family gives null, so the text then reads "0"
        // instead of failing.
        auto* totem = dynamic_cast<const TotemStaticData*>(family);
        return totem ? fmt::format("{}", totem->BoostPercent()) : std::string("0");
    }
    if (towerID == TowerID::Donate) {
        auto* donut = dynamic_cast<const DonutStaticData*>(family);
        return donut ? fmt::format("{}", donut->FarmAmount()) : std::string("0");
    }
    // No value tells the callers to look the text up without filling in X.
    return std::nullopt;
}

std::string GradeDescriptionContainerView::GradeText(LocalizationService& texts, TowerID towerID, int gradeIndex,
                                                     const PrefabStaticData* family) {
    // Text n describes grade index n - 1 wherever it is shown, in the level too; the first grade's is the
    // tower's own line, shown above.
    if (gradeIndex == 0)
        return {};
    // Keys count from 1 while indices count from 0, so index 1 reads the entry ending in "TEXT 2".
    const std::string key = fmt::format("{0}/{1} TEXT {2}", "TOWERS", UpperNameOf(towerID), gradeIndex + 1);
    if (auto value = DescriptionValue(towerID, family))
        return texts(key, "X", *value);
    return texts(key);
}

std::string GradeDescriptionContainerView::PortraitModelOf(const GradeStaticData& grade) {
    // A tower is drawn from one model file; the first that the grade's template names is the tower itself.
    const auto& family = grade.PrefabStaticData();
    // Each missing link on the way to the model gives an empty string, which ShowPicture takes as
    // nothing to draw.
    if (!family || !family->PrefabReference())
        return {};
    const auto text = Engine::Assets::ReadText(Engine::Template::KeyOf(family->PrefabReference().Key()));
    if (!text)
        return {};
    // The prefix includes the opening quote, so only a string that starts with this folder
    // matches, not one that has it further in.
    constexpr std::string_view prefix = "\"models/towers/";
    const size_t open = text->find(prefix);
    if (open == std::string::npos)
        return {};
    const size_t close = text->find('"', open + 1);
    // Cuts out what stands between the quotes: in "models/towers/a.glb" with its opening quote at
    // 0, the closing one is at 20, and 19 characters are taken from position 1.
    return close == std::string::npos ? std::string() : text->substr(open + 1, close - open - 1);
}

void GradeDescriptionContainerView::ShowPicture(const GradeStaticData* grade) {
    std::shared_ptr<Engine::Sprite> sprite;
    // The key is checked before loading, so a grade that names a picture with no asset behind it
    // falls back to the portrait.
    if (grade && grade->gradeImage && Engine::Assets::Exists(grade->gradeImage.Key()))
        sprite = grade->gradeImage.Get();
    if (auto* image = _towerImage.Get()) {
        image->SetSprite(sprite);
        image->Owner().SetActive(sprite != nullptr);
    }
    if (auto* portrait = _towerPortrait.Get()) {
        // The portrait is only looked up when there is no sprite, so the two never show together
        // and the template isn't read for nothing.
        const std::string model = sprite || !grade ? std::string() : PortraitModelOf(*grade);
        const bool drawn = !model.empty() && Engine::Assets::Exists(model);
        if (drawn)
            portrait->SetTexture(Engine::Portraits::Get(model));
        // A portrait that isn't drawn keeps its old texture, so it has to be hidden or the
        // previous tower's model would stay in view.
        portrait->Owner().SetActive(drawn);
    }
}

void GradeDescriptionContainerView::LoadTowerDescription(TowerID towerID, int gradeIndex) {
    LocalizationService& texts = *_localizationService;
    const std::string tower = UpperNameOf(towerID);
    // This shared pointer must live to the end of the method: grade and family below are raw
    // pointers into what the record holds.
    std::shared_ptr<TowerStaticData> record = _staticDataService->GetTowerData(towerID);
    const GradeStaticData* grade = nullptr;
    // The sign is tested before the cast to size_t; an index outside the record leaves grade null,
    // and family with it.
    if (record && gradeIndex >= 0 && size_t(gradeIndex) < record->GradesStaticData().size())
        grade = &record->GradesStaticData()[size_t(gradeIndex)];
    const PrefabStaticData* family = grade ? grade->PrefabStaticData().get() : nullptr;

    if (auto* name = _towerName.Get())
        name->SetText(texts("TOWERS/" + tower + " CAPS"));
    if (auto* line = _towerText.Get()) {
        // The totem's and the donut's line names the same number as the grade's text.
        const std::string key = "TOWERS/" + tower + " TEXT 1";
        const auto value = DescriptionValue(towerID, family);
        line->SetText(value ? texts(key, "X", *value) : texts(key));
    }
    if (auto* gradeLine = _gradeText.Get())
        gradeLine->SetText(GradeText(texts, towerID, gradeIndex, family));

    ShowPicture(grade);

    // A damage type with no entry in the sprite list is treated like no damage type: the icon is
    // hidden, and the pop-up keeps its earlier text.
    const std::optional<DamageType> damage = DamageTypeOf(family);
    const bool shown = damage && size_t(*damage) < _damageTypeSprites.size();
    if (auto* icon = _damageType.Get()) {
        icon->Owner().SetActive(shown);
        if (shown)
            icon->SetSprite(_damageTypeSprites[size_t(*damage)]);
    }
    if (auto* popUp = _damageTypePopUp.Get(); popUp && shown)
        popUp->SetText(texts("BESTIARY/" + UpperNameOf(*damage) + " DAMAGE"));
}

} // namespace Quillmoor
