/*
 * Runs the screen over the map in two stages. Active lays the HUD out once to measure it, empties
 * it again and shows the start panel; the first touch on the joystick then calls StartGame, which
 * starts the match and swaps the panel for the HUD. During play, defeated teams raise the counter,
 * effects on the player float up as text, and the late update keeps telling the camera how much of
 * the top the HUD's row covers.
 */
#include "game/arena/screen/IngameScreen.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "engine/content/Register.h"
#include "engine/ui/Group.h"
#include "engine/ui/Slab.h"
#include "engine/ui/Ui.h"
#include "engine/window/Display.h"
#include "game/arena/CameraController.h"
#include "game/arena/MatchOutcome.h"
#include "game/arena/level/LevelController.h"
#include "game/arena/level/LevelObject.h"
#include "game/arena/team/PlayerController.h"
#include "game/common/DataManager.h"
#include "game/common/SettingPopup.h"
#include "game/common/UIManager.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(IngameScreen);

IngameScreen& IngameScreen::inScene() { return *UIManager::Instance()->GetScreen<IngameScreen>(ScreenName::INGAME); }

void IngameScreen::Initialize(UIManager&) {
  screenName = ScreenName::INGAME;
  switchColor->onClick([this] { ChangeColor(); });
  settingBtn->onClick(OpenSetting);
  secondChance->Initialize();
  getMoreTime->Initialize();
  breakTime->Initialize();
  leaderBoard->Initialize(5);
  // The board ignores team changes until it is active, and would keep the order it was given.
  leaderBoard->Active();
  subscriptions.push_back(inputName->editEnded.subscribe(ChangeName));
  subscriptions.push_back(joystick->OnFirstTouch.subscribe([this] { StartGame(); }));
  subscriptions.push_back(Controller::onTeamDefeated.subscribe([this](int id) { UpdateScore(id); }));
  subscriptions.push_back(Controller::onPlayerEffect.subscribe([this](auto& name) { DisplayEffect(name, 3); }));
}

void IngameScreen::Active() {
  ScreenUI::Active();
  // Must come before resetHud, which hides the HUD and empties the ranking that is filled here for
  // measuring.
  fitFrameToHud();
  resetHud();
  breakTime->Hide();
  secondChance->Hide();
  getMoreTime->Hide();
  showStartPanel();
}

void IngameScreen::resetHud() {
  hud->hide();
  timeWarningText->text.clear();
  effectStatusText->text.clear();
  enemyCounterText->node().hide();
  // Empty lists hide the ranking's rows and leave no team for an arrow to point at.
  leaderBoard->InitializeLeaderBoard({});
  SetData({});
}

void IngameScreen::showStartPanel() {
  const bool isSurvival = GameFlow::gameMode == GameMode::IO;
  requireText->text = isSurvival ? "DO NOT DIE" : "KILL THEM ALL";
  // A stored level of 0 still reads LEVEL 1.
  levelText->text = isSurvival ? "SURVIVAL" : fmt::format("LEVEL {}", std::max(DataManager::Level(), 1));
  joystick->ResetJoystick();
  startObj->show();
  showName();
  switchColor->node().get<Slab>().color = DataManager::Instance()->GetCurrentColor();
}

/// A name from the game services' sign-in holds over the player's own, as far as it can be read and as much of it as
/// the name field takes, and cannot be edited.
void IngameScreen::showName() {
  // Taken by reference, so a signed-in name is written into the player's data and not just into
  // the field.
  std::string& userName = DataManager::Instance()->userDataObj.userName;
  // A maxLength of 0 or less counts as no limit.
  const size_t most = inputName->maxLength > 0 ? static_cast<size_t>(inputName->maxLength) : std::string::npos;
  if (std::string signedIn = text::readable(prefs().getText("GameUserName"), most); !signedIn.empty()) {
    userName = std::move(signedIn);
  }
  inputName->text = userName;
  // Judged by the stored name before it is made readable or cut to length. A single character
  // still leaves the field editable.
  const bool isEditable = text::length(prefs().getText("GameUserName")) <= 1;
  inputName->node().get<Group>().usable = isEditable;
  // Picks the third child by its position, so reordering the field's children changes what is
  // hidden here.
  inputName->node().child(2).setShown(isEditable);
}

void IngameScreen::onLateUpdate() {
  // While the HUD is hidden, the camera keeps the depth it was last given.
  if (!hud->isShownInScene()) return;
  if (const std::optional<float> depth = rowDepth()) CameraController::Instance()->KeepClearOf(*depth);
}

std::optional<float> IngameScreen::rowDepth() const {
  const Node* row[] = {&settingBtn->node(), &timeText->node(), &enemyCounterText->node(), &leaderBoard->node()};
  std::optional<float> lowest;
  for (const Node* part : row) {
    const std::optional<Rect> area = part->isShownInScene() ? ui().screenArea(*part) : std::nullopt;
    // Hidden parts and parts without height are passed over, so an empty text cannot stretch the
    // row.
    if (area && area->height > 0) lowest = std::min(lowest.value_or(area->y), area->y);
  }
  if (!lowest) return std::nullopt;
  // Screen y is measured from the bottom and depth from the top: on a screen 1920 high, a lowest
  // edge at 1700 gives a depth of 220.
  return static_cast<float>(service<Display>().height) - *lowest;
}

void IngameScreen::fitFrameToHud() {
  const LevelController& level = *LevelController::Instance();
  if (!level.currentLevel) return;
  // The player's team is held apart from the level's players, so it is added here to give the
  // ranking its full number of rows.
  Teams teams{level.playerController};
  teams.insert(teams.end(), level.currentLevel->players.begin(), level.currentLevel->players.end());
  // Shown before measuring, because rowDepth skips parts that are hidden.
  hud->show();
  leaderBoard->InitializeLeaderBoard(std::move(teams));
  // The layout is forced now, since rowDepth reads the screen areas in this same call.
  ui().layOut();
  if (const std::optional<float> depth = rowDepth()) CameraController::Instance()->KeepClearOf(*depth);
}

void IngameScreen::StartGame() {
  // Editing ends before the panel that holds the field is hidden.
  inputName->endEdit();
  MatchOutcome::Instance()->StartMatch();
  hud->show();
  startObj->hide();
}

void IngameScreen::OpenSetting() {
  if (MatchOutcome::Instance()->isFinished) return;
  UIManager::Instance()->ShowPopup<SettingPopup>(PopupName::SETTING)->Pause(true);
}

void IngameScreen::ChangeName(const std::string& newName) {
  // An empty entry is dropped, and the stored name stands.
  if (!newName.empty()) DataManager::Instance()->SetName(newName);
}

void IngameScreen::ChangeColor() {
  const Color color = DataManager::Instance()->ChangeColor();
  switchColor->node().get<Slab>().color = color;
  LevelController::Instance()->playerController->SetColorTeam(color);
}

// Starts the count afresh: a total of 9 reads 0/9, and 2/9 after two defeats.
void IngameScreen::SetCounter(int total) {
  enemyCounterText->node().show();
  totalEnemy = total;
  enemyCounter = 0;
  showCounter();
}

void IngameScreen::UpdateScore(int id) {
  // The player's own defeat is not one of the enemies counted.
  if (id == Controller::playerID) return;
  ++enemyCounter;
  showCounter();
}

void IngameScreen::showCounter() { enemyCounterText->text = fmt::format("{}/{}", enemyCounter, totalEnemy); }

void IngameScreen::UpdateTimeText(float time) {
  const int seconds = static_cast<int>(time);
  // Whole seconds are cut, not rounded: 75.9 reads 01:15. Only exactly 0 clears the text, so 0.4
  // reads 00:00.
  timeText->text = time == 0 ? "" : fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void IngameScreen::WarningTime(float time) {
  timeWarningText->text = time <= 0 ? "" : std::to_string(static_cast<int>(time));
}

void IngameScreen::DisplayEffect(const std::string& content, float duration) {
  Label& line = *effectStatusText;
  // An earlier line may still be fading or rising. Its tweens act on both the label and its node,
  // and left running they would pull against the new ones.
  tween::stopAll(line);
  tween::stopAll(line.node());
  line.text = content;
  line.color = palette::black;
  line.node().setLocalScale(0.5f);
  line.node().setLocalPosition({});
  tween::scale(line.node(), 1, 0.3f).ease(Ease::ElasticOut);
  // Fades over the second half only: with a duration of 3, the line stays opaque for 1.5 seconds
  // and fades in the next 1.5, rising 300 throughout.
  tween::member(line, line.color.a, 0, duration / 2).delay(duration / 2);
  tween::moveLocalY(line.node(), 300, duration).ease(Ease::Linear);
}

} // namespace brixo::ZAV
