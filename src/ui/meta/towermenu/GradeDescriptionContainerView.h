#pragma once
// The tower menu's description of the picked grade: the tower's name and line, what this grade brings, its
// picture and the kind of damage it deals, whose icon names it when pointed at.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/Enums.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Image;
class RawImage;
class Text;
struct Sprite;
} // namespace Engine

namespace Quillmoor {

class GradeStaticData;
class IStaticDataService;
class LocalizationService;
class PopUpCaller;
class PrefabStaticData;

class GradeDescriptionContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<GradeDescriptionContainerView>& fields) {
        fields("_towerName", &GradeDescriptionContainerView::_towerName);
        fields("_towerText", &GradeDescriptionContainerView::_towerText);
        fields("_gradeText", &GradeDescriptionContainerView::_gradeText);
        fields("_towerImage", &GradeDescriptionContainerView::_towerImage);
        fields("_towerPortrait", &GradeDescriptionContainerView::_towerPortrait);
        fields("_damageType", &GradeDescriptionContainerView::_damageType);
        fields("_damageTypePopUp", &GradeDescriptionContainerView::_damageTypePopUp);
        fields("_damageTypeSprites", &GradeDescriptionContainerView::_damageTypeSprites);
    }

    void Init(LocalizationService& localizationService, IStaticDataService& staticDataService);
    void LoadTowerDescription(TowerID towerID, int gradeIndex);

    /// The grade's text: "" for the first grade of a fighting tower, else the entry of its number, with {X}
    /// filled for the totem (its boost) and the donut (one over its farm speed).
    static std::string GradeText(LocalizationService& texts, TowerID towerID, int gradeIndex,
                                 const PrefabStaticData* family);
    /// What {X} reads in the totem's texts (its boost) and the donut's (one over its farm speed); none for others.
    static std::optional<std::string> DescriptionValue(TowerID towerID, const PrefabStaticData* family);
    /// The model that a grade's template is drawn from; empty when it names none.
    static std::string PortraitModelOf(const GradeStaticData& grade);

private:
    void ShowPicture(const GradeStaticData* grade);

    Engine::Ref<Engine::Text> _towerName, _towerText, _gradeText;
    Engine::Ref<Engine::Image> _towerImage;
    Engine::Ref<Engine::RawImage> _towerPortrait; // the model's picture while the grade has no picture of its own
    Engine::Ref<Engine::Image> _damageType;
    Engine::Ref<PopUpCaller> _damageTypePopUp;
    std::vector<std::shared_ptr<Engine::Sprite>> _damageTypeSprites; // indexed by DamageType
    LocalizationService* _localizationService = nullptr;
    IStaticDataService* _staticDataService = nullptr;
};

} // namespace Quillmoor
