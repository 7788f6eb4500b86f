/*
 * Plans each share in two passes: one cuts the score into chains, each as long as the table, the
 * cap and the remaining score allow, and the other replays those chains as shots with a miss
 * between them. Targets below kUpperPathScore search for a cap that makes the lists long enough,
 * then pad them with misses. Higher targets carry the first phase's last streak into the second,
 * so the first list must be final before the second is built, and the second is priced basket by
 * basket.
 */
#include "games/hoop/hoop_shot_planner.h"

#include <algorithm>
#include <string>

namespace {

std::string Num(int64_t v) { return std::to_string(v); }

// The parity rule of the part-1 share: it takes the parity of the required score.
int32_t WithParityOf(int32_t r, int32_t s) {
  // The second-phase table holds only even totals, so r - s has to be even or the last point could
  // not be planned. A target of 100 gives s = 33, raised to 34, which leaves 66.
  if (r % 2 != 0 && s % 2 == 0) return s + 1;
  if (r % 2 == 0 && s % 2 == 1) return s + 1;
  return s;
}

}  // namespace

std::string PlanText(const std::vector<ClassCombo>& list) {
  std::string out;
  out.reserve(list.size());
  for (ClassCombo c : list) out.push_back(ClassComboLetter(c));
  return out;
}

HoopShotPlanner::HoopShotPlanner() {
  // Running totals of an unbroken streak: entry i is the score after i + 1 baskets, so 9 takes
  // five.
  newTabScoreSimple = {1, 2, 4, 6, 9, 12, 15, 18, 21, 26, 31, 36, 41, 46, 53, 60, 67, 74, 81, 88, 98, 108, 118, 128, 138};
  // Points of each single second-phase basket; their running totals 2, 4, 8, 12, 18 and so on make
  // newTabScoreDouble.
  newTabOnlyScore = {2, 2, 4, 4};
  for (int v : {6, 8, 10}) newTabOnlyScore.insert(newTabOnlyScore.end(), 5, v);
  newTabOnlyScore.insert(newTabOnlyScore.end(), 65, 12);
  int32_t sum = 0;
  for (int i = 0; i < 58; ++i) newTabScoreDouble.push_back(sum += newTabOnlyScore[i]);
}

void HoopShotPlanner::PlanFromRequiredScore() {
  RequiredScore = std::min(RequiredScore, kMaxRequiredScore);
  if (RequiredScore < kUpperPathScore) {
    PreviousGenerateBefore348();
  } else {
    hasToResetBetweenPart = false;
    PreviousGenerateAbove348();
  }
  // The second phase copies its list in mid-match: room for it now.
  currentListCombo.reserve(std::max(cCombo.size(), cComboDouble.size()));
}

void HoopShotPlanner::PreviousGenerateBefore348() {
  const int32_t r = RequiredScore;
  // A third of the target, held at 46, the total of a 14-basket streak. A target of 27 splits into
  // 9 and 18.
  int32_t s = r < 138 ? r / 3 : 46;
  Say("Hypothetic First part " + Num(s));
  s = WithParityOf(r, s);
  Say("HypotecticSimpleScore => " + Num(s));
  simpleScore = s;
  doubleScore = r - s;
  Say("* A *");
  CalculateAndSetListSimple(simpleScore);
  Say("* B *");
  CalculeAndSetByListDouble(doubleScore);
  totalIndexP1 = static_cast<int32_t>(cCombo.size());
  totalIndexP2 = static_cast<int32_t>(cComboDouble.size());
  Say("* C *");
}

void HoopShotPlanner::PreviousGenerateAbove348() {
  minWaiting = 0;
  maxWaiting = 0.13f;
  const int32_t r = RequiredScore;
  // With a target of 358 or more this is 74, a streak of 18 baskets. An odd target makes it 75,
  // which 61 replaces: a streak of 16 worth 60, a miss, and a basket worth 1.
  int32_t s = r < 222 ? r / 3 : 74;
  s = WithParityOf(r, s);
  if (s == 75) s = 61;
  simpleScore = s;
  doubleScore = r - s;
  CalculateAndSetListSimple(s);
  // The reordering has to come before the trailing streak is counted, because that count is where
  // the second phase starts in its table.
  cCombo = ReOrganiseAbove358();
  currentListCombo = cCombo;
  maxIndexDuringP1 = GetIndexPlayedDuringP1();
  Say("BEFORE CalculeAndSetByListDouble");
  CalculeAndSetByListDoubleNewer(doubleScore);
  totalIndexP1 = static_cast<int32_t>(cCombo.size());
  totalIndexP2 = static_cast<int32_t>(cComboDouble.size());
}

void HoopShotPlanner::CalculateAndSetListSimple(int32_t score) {
  currentIndex = 0;
  if (maxTimeShoot <= 10) {
    // Lower caps mean shorter chains and more shots for the same score, so the cap falls until 22
    // / size is under maxTimeShoot. With 9 points and a limit of 1.9, caps down to 2 give at most
    // 9 shots; cap 1 gives 13, and 22 / 13 = 1.69 ends the search.
    for (int32_t cap = maxIndex; cap >= 0; --cap) {
      auto chains = CalculateComboAndMaxLoop(score, cap, newTabScoreSimple, 0);
      cCombo = GetComboClass(score, chains, newTabScoreSimple, 0);
      if (!cCombo.empty() && 22.0f / static_cast<float>(cCombo.size()) < maxTimeShoot) break;
    }
  }
  Say("cComboCOunt => " + Num(static_cast<int64_t>(cCombo.size())));
  if (cCombo.size() <= 16) AddFailShoot(cCombo, 16);
  Say("after cComboCOunt => " + Num(static_cast<int64_t>(cCombo.size())));
  currentListCombo = cCombo;
}

void HoopShotPlanner::CalculeAndSetByListDouble(int32_t score) {
  currentIndex = 0;
  const int32_t start = hasToResetBetweenPart ? 0 : maxIndexDuringP1;
  // The same search against 52 and 2.1, which takes 25 shots or more; if no cap reaches that, the
  // list of cap 0 stays and is padded to 32.
  for (int32_t cap = maxIndex; cap >= 0; --cap) {
    auto chains = CalculateComboAndMaxLoop(score, cap, newTabScoreDouble, start);
    cComboDouble = GetComboClass(score, chains, newTabScoreDouble, 0);
    if (!cComboDouble.empty() && 52.0f / static_cast<float>(cComboDouble.size()) < 2.1f) break;
  }
  if (cComboDouble.size() <= 32) AddFailShoot(cComboDouble, 32);
}

void HoopShotPlanner::CalculeAndSetByListDoubleNewer(int32_t score) {
  currentIndex = 0;
  const int32_t start = hasToResetBetweenPart ? 0 : maxIndexDuringP1;
  auto chains = CalculateComboAndMaxLoopNewer(score, maxIndex, start);
  for (const auto& c : chains)
    Say("CcomboType =>" + std::string(ClassComboName(c.comboType)) + " " + Num(c.nbOfCombo) + " " + Num(c.limitIndex) +
        " ");
  // limitIndex counts from the table start, so the replay has to begin at the same index as the
  // chain search.
  cComboDouble = GetComboClassNewer(score, chains, start);
}

std::vector<HoopShotPlanner::ComboInLoop> HoopShotPlanner::CalculateComboAndMaxLoop(int32_t score, int32_t cap,
                                                                                  const std::vector<int32_t>& table,
                                                                                  int32_t startIndex) {
  Say("CalculateComboAndMaxLoop => maxIndex=" + Num(cap));
  std::vector<ComboInLoop> out;
  const int32_t n = static_cast<int32_t>(table.size());
  bool first = true;
  while (score > 0) {
    // Only the first chain may start part-way; each later one follows a miss and begins at index
    // 0.
    int32_t i = first ? std::max(startIndex, 0) : 0;
    first = false;
    int32_t value = 0, levelUps = 0, last = -1;
    for (;; ++i) {
      if (i >= n) {
        i = 0;
        break;
      }
      if (i > cap || table[i] > score) break;
      value = table[i];
      last = i;
      if (ComboClassAt(i) != ClassCombo::NULL_) ++levelUps;
    }
    // A chain that takes nothing would repeat for ever (an odd share over an even table).
    if (value <= 0) break;
    score -= value;
    Say("ENDSCORE in LOOP => " + Num(score));
    out.push_back({levelUps, i, last >= 0 ? ComboClassAt(last) : ClassCombo::FAIL});
  }
  Say("ENDSCORE => " + Num(score));
  return out;
}

std::vector<ClassCombo> HoopShotPlanner::GetComboClass(int32_t score, const std::vector<ComboInLoop>& chains,
                                                       const std::vector<int32_t>& table, int32_t index) {
  std::vector<ClassCombo> out;
  if (score <= 0 || chains.empty()) return out;
  const int32_t n = static_cast<int32_t>(table.size());
  int64_t planned = 0;
  for (size_t k = 0;; ++k) {
    int32_t value = 0;
    for (int32_t i = k == 0 ? std::max(index, 0) : 0; i < n; ++i) {
      if (table[i] > score) break;
      // A limitIndex of 0 means the chain reached the table end, so only the score bounds it.
      if (k < chains.size() && chains[k].limitIndex >= 1 && i >= chains[k].limitIndex) break;
      out.push_back(ComboClassAt(i));
      value = table[i];
    }
    if (value <= 0) break;
    planned += value;
    score -= value;
    if (score <= 0) break;
    out.push_back(ClassCombo::FAIL);
  }
  Say("AT THE END GetComboClass targetScore = " + Num(planned));
  return out;
}

std::vector<HoopShotPlanner::ComboInLoop> HoopShotPlanner::CalculateComboAndMaxLoopNewer(int32_t score, int32_t cap,
                                                                                       int32_t startIndex) {
  Say("START INDEX => " + Num(startIndex));
  Say("CalculateComboAndMaxLoop => maxIndex=" + Num(cap));
  const auto& o = newTabOnlyScore;
  const int32_t n = static_cast<int32_t>(o.size());
  std::vector<ComboInLoop> out;
  bool first = true;
  int32_t sum = 0;
  while (score > 0) {
    sum = 0;
    int32_t i = first ? std::max(startIndex, 0) : 0;
    first = false;
    int32_t levelUps = 0, last = -1;
    for (;;) {
      if (i >= n) i = 0;
      Say("EndScore:" + Num(score) + " " + Num(int64_t{score} + o[i]) + " - cumulate:" + Num(sum));
      // Points add up from wherever the chain began, which running totals from index 0 do not give
      // directly. For 284 from index 18 with cap 32, the first chain takes 10 + 14 * 12 = 178, the
      // next 102 and the last 4.
      if (i <= cap && sum + o[i] <= score) {
        Say("IN");
        sum += o[i];
        if (ComboClassAt(i) != ClassCombo::NULL_) ++levelUps;
        last = i;
        ++i;
      } else {
        Say("BREAK");
        break;
      }
    }
    if (sum <= 0) break;
    score -= sum;
    Say("ENDSCORE in LOOP => " + Num(score));
    out.push_back({levelUps, i, last >= 0 ? ComboClassAt(last) : ClassCombo::FAIL});
  }
  Say("ENDSCORE => " + Num(score) + " " + Num(sum));
  return out;
}

std::vector<ClassCombo> HoopShotPlanner::GetComboClassNewer(int32_t score, const std::vector<ComboInLoop>& chains,
                                                            int32_t index) {
  std::vector<ClassCombo> out;
  if (score <= 0 || chains.empty()) return out;
  const auto& o = newTabOnlyScore;
  const int32_t n = static_cast<int32_t>(o.size());
  int64_t planned = 0;
  for (size_t k = 0;; ++k) {
    int32_t sum = 0;
    for (int32_t i = k == 0 ? std::max(index, 0) : 0; i < n; ++i) {
      if (k < chains.size() && chains[k].limitIndex >= 1 && i >= chains[k].limitIndex) break;
      Say("EndScore:" + Num(score) + " " + Num(int64_t{score} + o[i]) + " - cumulate:" + Num(sum));
      if (sum + o[i] > score) {
        Say("BREAK");
        break;
      }
      Say("IN");
      sum += o[i];
      out.push_back(ComboClassAt(i));
    }
    if (sum <= 0) break;
    planned += sum;
    score -= sum;
    if (score <= 0) break;
    out.push_back(ClassCombo::FAIL);
  }
  Say("AT THE END GetComboClass targetScore = " + Num(planned));
  return out;
}

// Only reads the list: the result is the positions of its misses.
std::vector<int32_t> HoopShotPlanner::AddFailInMiddleOfList(const std::vector<ClassCombo>& list) {
  std::vector<int32_t> out;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == ClassCombo::FAIL) out.push_back(static_cast<int32_t>(i));
  return out;
}

void HoopShotPlanner::AddFailShoot(std::vector<ClassCombo>& list, int32_t numberMaxToShoot) {
  const auto fails = AddFailInMiddleOfList(list);
  const int32_t toInsert = numberMaxToShoot - static_cast<int32_t>(list.size());
  size_t p = 0;
  int32_t m = 0;
  for (int32_t j = 0; j < toInsert; ++j) {
    // Misses go in turn to the front, to the back and beside an earlier miss, where m allows for
    // the shift made by earlier insertions. With b for a basket, bFb padded to 6 becomes FbFb,
    // FbFbF, then FbFFbF. When the list had no miss, the third turn goes to the front too, which
    // also avoids a modulo by zero.
    if (j % 3 == 0 || (j % 3 == 2 && fails.empty())) {
      list.insert(list.begin(), ClassCombo::FAIL);
      ++m;
    } else if (j % 3 == 1) {
      list.push_back(ClassCombo::FAIL);
    } else {
      const size_t at = std::min(static_cast<size_t>(fails[p] + m), list.size());
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), ClassCombo::FAIL);
      p = (p + 1) % fails.size();
      ++m;
    }
  }
}

std::vector<ClassCombo> HoopShotPlanner::ReOrganiseAbove358() {
  if (RequiredScore % 2 == 0 || cCombo.size() < 2) return cCombo;
  const size_t n = cCombo.size();
  std::vector<ClassCombo> out;
  out.reserve(n);
  // Moves the last two shots to the front so that the long streak ends the list: 16 baskets, a
  // miss and a basket become a basket, a miss and 16 baskets.
  out.push_back(cCombo[n - 1]);
  out.push_back(cCombo[n - 2]);
  Say("OUT " + Num(static_cast<int64_t>(n - 2)) + " - " + Num(static_cast<int64_t>(n - 2)));
  for (size_t i = 0; i + 2 < n; ++i) out.push_back(cCombo[i]);
  return out;
}

int32_t HoopShotPlanner::GetIndexPlayedDuringP1() const {
  int32_t count = 0;
  // Counts back from the end to the nearest miss: 16 for that order, 18 for an unbroken 74.
  for (size_t i = cCombo.size(); i-- > 0;) {
    if (cCombo[i] == ClassCombo::FAIL) break;
    ++count;
  }
  return count;
}
