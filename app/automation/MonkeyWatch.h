#pragma once
// MonkeyWatch: what the monkey's run did, read after every frame from the game's
// own outputs: the scenes it reached, the cards opened (the snapshot's tabHolder),
// the gate screens shown and passed and the links handed to the link opener or
// refused (the log and the Application), and every error line of the log that is
// not an expected one. Each pass of a gate screen allows one link in its frame;
// a rate dialog shown by a pass allows the one link its "rate" answer opens. A
// link beyond that, or a rate dialog shown without a pass, is a fault.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace nibblet {

struct MonkeyFigures {
  long long frames = 0;
  std::vector<std::string> scenesVisited;  ///< in the order first reached
  std::vector<long long> sceneFrames;      ///< frames spent in each of scenesVisited
  int cardsOpened = 0;
  int indexOpened = 0;
  int indexTravels = 0;  ///< the character carried to a card's place from the index
  int gateShown = 0;
  int gatePassed = 0;
  int linksOpened = 0;
  int linksRefused = 0;
  std::uint64_t logLinesMissed = 0;  ///< lines that left the log's ring before they were read
  int problemCount = 0;
  std::vector<std::string> problems;  ///< the first few faults, "frame N: ..."
};

class MonkeyWatch {
 public:
  /// Non-owning; the world must outlive the watch. Log lines written before it count, and
  /// the scene loaded at the start is visited.
  explicit MonkeyWatch(engine::World& world) : world_(world) { CheckScene(); }

  /// Reads what the frame just run did (call after each frame).
  void AfterFrame();
  /// The game asked to quit: the monkey did not foresee it, so the run ends with a fault.
  void GameQuit();
  /// Records a fault at the current frame.
  void Problem(const std::string& what);
  [[nodiscard]] const MonkeyFigures& Figures() const { return figures_; }

  /// Error lines starting with one of these are expected in a monkey's run.
  [[nodiscard]] static bool ExpectedError(const std::string& text);

 private:
  /// Scans the log lines written since the last call; returns the gate passes among them.
  int ReadNewLogLines();
  /// Checks the links and the rate dialog of this frame against the gate passes in it.
  void CheckLinks(int gatePasses);
  void CheckCard();
  void CheckScene();

  engine::World& world_;
  MonkeyFigures figures_;
  std::uint64_t linesRead_ = 0;
  bool cardOpen_ = false;
  bool indexShown_ = false;
  bool dialogShown_ = false;  ///< the rate dialog was shown at the end of the last frame
  int dialogLinks_ = 0;       ///< links the shown rate dialog may still open (0 or 1)
};

}  // namespace nibblet
