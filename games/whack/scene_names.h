#pragma once

// Names the whack-a-dog scene gives its objects; the autoplay and the tests read the scene by them.
namespace whack_names {
inline constexpr const char* kMainCamera = "Main Camera";
inline constexpr const char* kHoles = "Holes";
// Holes are "Hole0".."Hole8"; in each, the good characters are "Dog0".."Dog4" and their bad twins "BadDog0".."BadDog4".
inline constexpr const char* kHolePrefix = "Hole";
inline constexpr const char* kGoodPrefix = "Dog";
inline constexpr const char* kBadPrefix = "BadDog";
inline constexpr const char* kRim = "Rim";
inline constexpr const char* kHammer = "Hammer";
// The selectable characters of the choice: "Character0".."Character4".
inline constexpr const char* kCharacterPrefix = "Character";
inline constexpr const char* kTutorialBack = "TutorialBack";

inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kTutoImage = "TutoImage";
inline constexpr const char* kChooseImage = "ChooseYourCoinImage";
inline constexpr const char* kPlayerScore = "PlayerScore";
inline constexpr const char* kEnemieScore = "EnemieScore";
inline constexpr const char* kPlayerName = "PlayerName";
inline constexpr const char* kEnemieName = "EnemieName";
// Life icons "Life0".."Life2".
inline constexpr const char* kLifePrefix = "Life";
inline constexpr const char* kCharacterIcon = "CharacterIcon";
inline constexpr const char* kPowerIcon = "PowerIcon";
inline constexpr const char* kLightning = "LightningEffect";

// Floating texts.
inline constexpr const char* kScoreText = "GainScoreText";
inline constexpr const char* kComboText = "ComboText";
inline constexpr const char* kLoseHpText = "LoseHpText";
}  // namespace whack_names
