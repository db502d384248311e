#pragma once
// The introduction of a boss: across a dark, warm band the boss looms, its name slides in from one side and its
// Japanese name from the other while its sting plays, and the whole window fades out again. It runs on real time
// (the boss cut scene has stopped the game) and destroys itself when it is over.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/services/ISoundService.h"
#include "ui/windows/WindowBase.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class Image;
class RawImage;
class Text;
} // namespace Engine

namespace Quillmoor {

class IStaticDataService;

/// The model whose portrait stands for a boss whose record has no picture of its own.
struct BossPortrait {
    static void Describe(Engine::Fields<BossPortrait>& fields) {
        fields("Unit", &BossPortrait::Unit);
        fields("Model", &BossPortrait::Model);
        fields("Turn", &BossPortrait::Turn);
    }
    UnitType Unit = UnitType::TrollBoss;
    std::string Model; // a model key, "models/units/troll_king.json"
    glm::vec3 Turn{0}; // Euler degrees that turn the boss's face to the picture
};

class BossWindow : public WindowBase {
public:
    static void Describe(Engine::Fields<BossWindow>& fields) {
        fields.Base<WindowBase>();
        fields("_canvasGroup", &BossWindow::_canvasGroup);
        fields("_bossSprite", &BossWindow::_bossSprite);
        fields("_bossPortrait", &BossWindow::_bossPortrait);
        fields("_bossName", &BossWindow::_bossName);
        fields("_bossJapanName", &BossWindow::_bossJapanName);
        fields("_portraitModels", &BossWindow::_portraitModels);
        fields("_fadeDuration", &BossWindow::_fadeDuration);
        fields("_textMoveDuration", &BossWindow::_textMoveDuration);
        fields("_windowDisappearDelay", &BossWindow::_windowDisappearDelay);
        fields.Inject(&BossWindow::Inject);
    }

    static constexpr int PortraitSize = 512; // pixels of the model's picture, drawn large

    void Inject(IStaticDataService& staticDataService);
    /// Fills the window from the boss's record and starts its sequence; throws for a kind without an enemy record.
    void Init(UnitType unitType);

    /// Once, when the introduction is over: at the end of its sequence, or when the window goes before that.
    Engine::Event<> OnBossPreviewComplete;

    const Engine::Sequence& Sequence() const { return _bossSequence; }

protected:
    void Cleanup() override;

private:
    void ShowPicture(UnitType unitType, const class EnemyStaticData& record);
    void PlayPreview();
    void Complete();
    Engine::Tween MoveTo(const Engine::Ref<Engine::Text>& text, glm::vec2 end);
    Engine::Tween FadeTo(float alpha);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Image> _bossSprite;
    Engine::Ref<Engine::RawImage> _bossPortrait;
    Engine::Ref<Engine::Text> _bossName;
    Engine::Ref<Engine::Text> _bossJapanName;
    std::vector<BossPortrait> _portraitModels;
    float _fadeDuration = 1;         // seconds of real time
    float _textMoveDuration = 2;     // seconds of real time
    float _windowDisappearDelay = 2; // seconds of real time

    IStaticDataService* _staticDataService = nullptr;
    Engine::Sequence _bossSequence;
    SoundClip _bossMusic;
    bool _completed = false;
};

} // namespace Quillmoor
