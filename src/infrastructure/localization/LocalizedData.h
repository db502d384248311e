#pragma once
// Small records that name localized texts: a text's table and entry, a tower's set of text keys, and the label
// that was meant to show the player's name (it changes no text; screens fill the name through the service).

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

#include <string>

namespace Quillmoor {

class LocalizedData {
public:
    static void Describe(Engine::Fields<LocalizedData>& fields) {
        fields("_tableReference", &LocalizedData::_tableReference);
        fields("_entryReference", &LocalizedData::_entryReference);
    }
    const std::string& TableReference() const { return _tableReference; }
    const std::string& EntryReference() const { return _entryReference; }

private:
    std::string _tableReference;
    std::string _entryReference;
};

class TowerLocalizationStrings {
public:
    static void Describe(Engine::Fields<TowerLocalizationStrings>& fields) {
        fields("_tableReference", &TowerLocalizationStrings::_tableReference);
        fields("_towerNameKey", &TowerLocalizationStrings::_towerNameKey);
        fields("_towerDescriptionKey", &TowerLocalizationStrings::_towerDescriptionKey);
        fields("_towerDamageKey", &TowerLocalizationStrings::_towerDamageKey);
        fields("_towerFireRateKey", &TowerLocalizationStrings::_towerFireRateKey);
    }
    const std::string& TableReference() const { return _tableReference; }
    const std::string& TowerNameKey() const { return _towerNameKey; }
    const std::string& TowerDescriptionKey() const { return _towerDescriptionKey; }
    const std::string& TowerDamageKey() const { return _towerDamageKey; }
    const std::string& TowerFireRateKey() const { return _towerFireRateKey; }

private:
    std::string _tableReference = "Tower & Unit Specs";
    std::string _towerNameKey;
    std::string _towerDescriptionKey;
    std::string _towerDamageKey;
    std::string _towerFireRateKey;
};

class LocalizedPlayerNameText : public Engine::Component {
public:
    static void Describe(Engine::Fields<LocalizedPlayerNameText>& fields) {
        fields("_localizedData", &LocalizedPlayerNameText::_localizedData);
        fields("_text", &LocalizedPlayerNameText::_text);
        fields("_variable", &LocalizedPlayerNameText::_variable);
        fields.Action("Do", &LocalizedPlayerNameText::Do);
    }
    /// Leaves the text as it is.
    void Do() {}

private:
    LocalizedData _localizedData;
    Engine::Ref<Engine::Text> _text;
    std::string _variable;
};

void RegisterLocalizationComponents();

} // namespace Quillmoor
