#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "games/hoop/class_combo.h"

// The opponent's plan for a challenge: the required score split into a NORMAL-phase share and a SPEED-phase share,
// each turned into a list of planned baskets and misses built from streaks that follow the pay table. Pure logic;
// the opponent controller derives from it so the plan's values are its own fields.
class HoopShotPlanner {
 public:
  // One streak of a plan.
  struct ComboInLoop {
    int32_t nbOfCombo = 0;   // level-up baskets in the chain
    int32_t limitIndex = 0;  // table index just after the chain's last basket; 0 when it ran to the table end
    ClassCombo comboType = ClassCombo::FAIL;
  };

  // Targets above this are planned as this: nothing a match can score comes near it, and it keeps the lists (and
  // the planning work) a few thousand entries long at most whatever number the host sends.
  static constexpr int32_t kMaxRequiredScore = 9999;
  // From here on the plan takes its fast path.
  static constexpr int32_t kUpperPathScore = 358;

  HoopShotPlanner();
  virtual ~HoopShotPlanner() = default;

  int32_t RequiredScore = 27;
  int32_t simpleScore = 0;
  int32_t doubleScore = 0;
  bool hasToResetBetweenPart = true;
  int32_t maxIndexDuringP1 = 0;
  float minWaiting = 0.5f;
  float maxWaiting = 2.5f;
  int32_t currentIndex = 0;
  float maxTimeShoot = 1.9f;
  int32_t maxIndex = 32;
  int32_t totalIndexP1 = 16;
  int32_t totalIndexP2 = 33;
  std::vector<ClassCombo> currentListCombo;
  std::vector<ClassCombo> cCombo;
  std::vector<ClassCombo> cComboDouble;
  std::vector<int32_t> newTabScoreSimple;
  std::vector<int32_t> newTabScoreDouble;
  std::vector<int32_t> newTabOnlyScore;

  // Where the planner's log lines go (none by default).
  std::function<void(std::string_view)> logLine;

  // Plans from RequiredScore (clamped to kMaxRequiredScore first). The random wait draw is the caller's.
  void PlanFromRequiredScore();
  void PreviousGenerateBefore348();
  void PreviousGenerateAbove348();
  void CalculateAndSetListSimple(int32_t score);
  void CalculeAndSetByListDouble(int32_t score);
  void CalculeAndSetByListDoubleNewer(int32_t score);
  std::vector<ComboInLoop> CalculateComboAndMaxLoop(int32_t score, int32_t cap, const std::vector<int32_t>& table,
                                                    int32_t startIndex);
  std::vector<ClassCombo> GetComboClass(int32_t score, const std::vector<ComboInLoop>& chains,
                                        const std::vector<int32_t>& table, int32_t index);
  std::vector<ComboInLoop> CalculateComboAndMaxLoopNewer(int32_t score, int32_t cap, int32_t startIndex);
  std::vector<ClassCombo> GetComboClassNewer(int32_t score, const std::vector<ComboInLoop>& chains, int32_t index);
  static void AddFailShoot(std::vector<ClassCombo>& list, int32_t numberMaxToShoot);
  static std::vector<int32_t> AddFailInMiddleOfList(const std::vector<ClassCombo>& list);
  std::vector<ClassCombo> ReOrganiseAbove358();
  int32_t GetIndexPlayedDuringP1() const;

 protected:
  void Say(std::string_view text) const {
    if (logLine) logLine(text);
  }
};

// "FNNS..." for a list of planned shots.
std::string PlanText(const std::vector<ClassCombo>& list);
