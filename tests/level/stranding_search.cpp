#include "level/stranding_search.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "level/process_copy.h"
#include "shell/worlds.h"
#include "stage/cells.h"

namespace tarn {
namespace {

constexpr int EntranceUpdates = 141;
constexpr int SurvivalUpdates = 180;  // waiting this long alive shows that a place is no trap
// A runner whom the level itself kills wherever it stands and goes, as a rising floor of saws does,
// is lost rather than stranded, though that may take longer.
constexpr int LostUpdates = 15 * 60;

// After the keys of a move, the runner has this long to come to rest: on the ground, hardly
// running, and no faster down than a sinking slab takes it (one that drops takes it too fast).
constexpr int MostSettlingUpdates = 240;
constexpr float RestingSpeed = 30;  // px/s
constexpr float RestingDrop = 3;    // px per update

// A person's hand is this many updates early or late with a key, as often as not. A jump that
// leads on only if every key comes to the update, and kills otherwise, is no way on: tried again
// with the end of each of its steps a slip early and a slip late, it must still leave the runner
// alive and at rest. The wait before a jump is not slipped, as a person waits for the moment, and
// runs are taken as they are.
constexpr int SlipUpdates = 2;

// A way of moving from one place of rest to the next.
struct Move {
  Route Keys;
  int Delay = 0;  // updates of waiting first, which the moves of one delay share
  // A run with a jump this many updates before the runner would leave the ground or be killed, as a
  // person jumps a gap or a bed of spikes, steering on until it lands, for Steer updates at most.
  // Keys are then the run, as long as it may be.
  int EdgeLead = -1;
  int Steer = 0;

  Route AllKeys() const;
  Route JumpKeys(int runUp, int steer) const;  // without the wait
};

Route Steps(std::initializer_list<std::pair<int, const char*>> steps) {
  Route route;
  for (const auto& [updates, keys] : steps) {
    if (updates > 0) route.push_back({updates, RouteKeys::Parse(keys).value()});
  }
  return route;
}

Route Joined(Route first, const Route& second) {
  for (const RouteStep& step : second) {
    if (step.Updates == 0) continue;
    if (!first.empty() && first.back().Keys == step.Keys) {
      first.back().Updates += step.Updates;
    } else {
      first.push_back(step);
    }
  }
  return first;
}

constexpr int JumpUpdates = 6;

Route Jump(int runUp, const char* side, int steer) {
  const std::string keys = std::string(side) + "J";
  return Steps({{runUp, side}, {JumpUpdates, keys.c_str()}, {steer, side}});
}

// Up first, then aside: on to a ledge overhead.
Route JumpAside(const char* side) { return Steps({{6, "J"}, {14, "-"}, {20, side}}); }

Move JumpAtEdge(const char* side, int delay = 0) {
  return {.Keys = Steps({{96, side}}), .Delay = delay, .EdgeLead = 4, .Steer = 54};
}

// Tried from every place.
std::vector<Move> FirstMoves(bool fewer) {
  std::vector<Move> moves{{Steps({{30, "-"}})}, {Steps({{6, "J"}})}};
  const auto runs = fewer ? std::vector{6, 24, 96} : std::vector{3, 6, 12, 24, 48, 96};
  const auto runUps = fewer ? std::vector{0, 30} : std::vector{0, 12, 30};
  const auto steers = fewer ? std::vector{0, 30} : std::vector{0, 12, 30, 54};
  for (const char* side : {"L", "R"}) {
    for (const int run : runs) moves.push_back({Steps({{run, side}})});
    for (const int runUp : runUps) {
      for (const int steer : steers) moves.push_back({Jump(runUp, side, steer)});
    }
    moves.push_back({JumpAside(side)});
    moves.push_back(JumpAtEdge(side));
  }
  return moves;
}

// Tried only from places that seem to strand the runner, as the way on may need the right moment.
std::vector<Move> LaterMoves(bool fewer) {
  std::vector<Move> moves;
  for (const int delay : fewer ? std::vector{45, 150} : std::vector{20, 45, 90, 150, 240}) {
    moves.push_back({{}, delay});
    moves.push_back({Steps({{6, "J"}}), delay});
    for (const char* side : {"L", "R"}) {
      for (const int run : {12, 48, 96}) moves.push_back({Steps({{run, side}}), delay});
      for (const int runUp : {0, 30}) moves.push_back({Jump(runUp, side, 30), delay});
      moves.push_back({JumpAside(side), delay});
      moves.push_back(JumpAtEdge(side, delay));
    }
  }
  return moves;
}

Route Move::AllKeys() const { return Joined(Steps({{Delay, "-"}}), Keys); }

Route Move::JumpKeys(int runUp, int steer) const {
  const RouteKeys side = Keys.front().Keys;
  RouteKeys jump = side;
  jump.Jump = true;
  return Joined({}, {{runUp, side}, {JumpUpdates, jump}, {steer, side}});
}

bool HasJump(const Route& keys) {
  return std::ranges::any_of(keys, [](const RouteStep& step) { return step.Keys.Jump; });
}

// The same keys, with the end of one step a slip early or late.
std::vector<Route> Slips(const Route& keys) {
  std::vector<Route> slips;
  const bool waitsFirst = !keys.empty() && keys.front().Keys == RouteKeys{};
  for (std::size_t step = waitsFirst ? 1 : 0; step < keys.size(); ++step) {
    for (const int by : {-SlipUpdates, SlipUpdates}) {
      Route slip = keys;
      slip[step].Updates += by;
      if (step + 1 < slip.size()) slip[step + 1].Updates -= by;
      if (std::ranges::any_of(slip, [](const RouteStep& part) { return part.Updates <= 0; })) {
        continue;
      }
      slips.push_back(std::move(slip));
    }
  }
  return slips;
}

int UpdatesOf(const Route& route) {
  int updates = 0;
  for (const RouteStep& step : route) updates += step.Updates;
  return updates;
}

// What a copy of the process sends back from one move. Plain bytes, through a pipe.
struct MoveResult {
  Place At;
  bool IsAlive = false;
  std::uint64_t Touched = 0;  // a bit for each collectible touched on the way, if it lived
  int Updates = 0;
  int RunUp = -1;  // before a jump at the edge, where there was one
  int Steer = 0;   // after it
};

template <typename Value>
std::string BytesOf(const std::vector<Value>& values) {
  std::string bytes(values.size() * sizeof(Value), '\0');
  if (!values.empty()) std::memcpy(bytes.data(), values.data(), bytes.size());
  return bytes;
}

template <typename Value>
std::vector<Value> ValuesOf(const std::string& bytes) {
  if (bytes.size() % sizeof(Value) != 0) throw std::runtime_error("torn message from a copy");
  std::vector<Value> values(bytes.size() / sizeof(Value));
  if (!values.empty()) std::memcpy(values.data(), bytes.data(), bytes.size());
  return values;
}

// What the search knows of the level before it is played.
struct Layout {
  std::vector<Vector2> Slabs;  // where each starts: the lighter ones, then the plain ones
  std::vector<HitCircle> Collectibles;
};

Layout LayoutOf(LevelEntities& entities) {
  Layout layout;
  for (const auto& slab : entities.PhysicsFallingPlatforms) layout.Slabs.push_back(slab.Position);
  for (const auto& slab : entities.FallingPlatforms) layout.Slabs.push_back(slab.Position);
  for (const Collectible& item : entities.Collectibles) {
    layout.Collectibles.push_back(item.GetHitCircle());
  }
  if (layout.Slabs.size() > 32) throw std::logic_error("too many slabs for the search");
  if (layout.Collectibles.size() > 64) throw std::logic_error("too many collectibles");
  return layout;
}

// Plays in a copy of the process. Collectibles are touched, not taken, so that the level never
// ends and every way through it counts them alike; they change nothing else.
class Runner {
 public:
  Runner(Replay& game, const Layout& layout) : game_(game), layout_(layout) {
    game_.GetLevel().Entities.Collectibles.clear();
  }

  // As long as the runner lives, collectibles touched.
  std::optional<std::uint64_t> Play(const Route& route) {
    std::uint64_t touched = 0;
    if (!Play(route, touched)) return std::nullopt;
    return touched;
  }

  bool Play(const Route& route, std::uint64_t& touched) {
    for (const RouteStep& step : route) {
      for (int update = 0; update < step.Updates; ++update) {
        if (!StepAndTouch(step.Keys, touched)) return false;
      }
    }
    return true;
  }

  MoveResult Run(const Move& move) {
    MoveResult result;
    const int start = updates_;
    const auto finish = [&](bool isAlive) {
      result.IsAlive = isAlive;
      result.Updates = updates_ - start;
      if (isAlive) result.At = Here();
      return result;
    };
    if (!PlayMove(move, result)) return finish(false);
    for (int update = 0; update < MostSettlingUpdates && !IsResting(); ++update) {
      if (!StepAndTouch({}, result.Touched)) return finish(false);
    }
    return finish(true);
  }

  // Waits, doing nothing: alive at the end of it.
  bool OutlivesWait(int updates) {
    std::uint64_t touched = 0;
    for (int update = 0; update < updates; ++update) {
      if (!StepAndTouch({}, touched)) return false;
    }
    return true;
  }

  // Makes the move, then waits: alive at the end of it all.
  bool Survives(const Move& move) {
    const int start = updates_;
    MoveResult result;
    if (!PlayMove(move, result)) return false;
    std::uint64_t touched = 0;
    while (updates_ - start < SurvivalUpdates) {
      if (!StepAndTouch({}, touched)) return false;
    }
    return true;
  }

  // Plays the keys of the move, alive at the end of them. A jump at the edge first finds where the
  // runner would leave the ground or be killed, in a copy; without either in reach, it is a run.
  bool PlayMove(const Move& move, MoveResult& result) {
    if (move.EdgeLead < 0) return Play(move.Keys, result.Touched);
    const RouteStep run = move.Keys.front();
    Copy probe([&] {
      std::uint64_t touched = 0;
      for (int update = 0; update < run.Updates; ++update) {
        if (!StepAndTouch(run.Keys, touched) || !game_.GetPlayer().IsOnGround) {
          return std::to_string(update);
        }
      }
      return std::string();
    });
    const std::string edge = probe.Collect();
    if (edge.empty()) return Play(move.Keys, result.Touched);
    result.RunUp = std::max(0, std::stoi(edge) - move.EdgeLead);
    if (!Play(move.JumpKeys(result.RunUp, 0), result.Touched)) return false;
    for (; result.Steer < move.Steer && !game_.GetPlayer().IsOnGround; ++result.Steer) {
      if (!StepAndTouch(run.Keys, result.Touched)) return false;
    }
    return true;
  }

  Place Here() {
    const Player& player = game_.GetPlayer();
    return {CellAt(player.Position - Vector2(0, 1)), FallenSlabs(), player.IsOnGround};
  }

  int Updates() const { return updates_; }

 private:
  bool StepAndTouch(RouteKeys keys, std::uint64_t& touched) {
    const Player& player = game_.GetPlayer();
    lastY_ = player.Position.y;
    game_.Step(keys);
    ++updates_;
    if (player.IsKilled()) return false;
    const Rectangle box = player.BoundingRectangle();
    for (std::size_t item = 0; item < layout_.Collectibles.size(); ++item) {
      if (layout_.Collectibles[item].Intersects(box)) touched |= std::uint64_t{1} << item;
    }
    return true;
  }

  bool IsResting() {
    const Player& player = game_.GetPlayer();
    return player.IsOnGround && std::abs(player.Velocity.x) < RestingSpeed &&
           std::abs(player.Position.y - lastY_) <= RestingDrop;
  }

  // Slabs leave their lists in order once they are below the level, and never move sideways.
  std::uint32_t FallenSlabs() {
    LevelEntities& entities = game_.GetLevel().Entities;
    std::vector<std::pair<Vector2, bool>> present;
    for (const auto& slab : entities.PhysicsFallingPlatforms) {
      present.emplace_back(slab.Position, slab.IsFalling());
    }
    for (const auto& slab : entities.FallingPlatforms) {
      present.emplace_back(slab.Position, slab.IsFalling());
    }
    std::uint32_t fallen = 0;
    std::size_t next = 0;
    for (std::size_t slab = 0; slab < layout_.Slabs.size(); ++slab) {
      const Vector2 start = layout_.Slabs[slab];
      const bool isThere = next < present.size() && present[next].first.x == start.x &&
                           present[next].first.y >= start.y;
      if (isThere && !present[next].second) {
        ++next;
        continue;
      }
      if (isThere) ++next;
      fallen |= std::uint32_t{1} << slab;
    }
    return fallen;
  }

  Replay& game_;
  const Layout& layout_;
  int updates_ = 0;
  float lastY_ = 0;
};

struct Edge {
  int Move = 0;
  bool IsAlive = false;
  int To = -1;  // -1 when the place it leads to was beyond the limit
  std::uint64_t Touched = 0;
  int Updates = 0;
  int RunUp = -1;  // of a jump at the edge, and the steering after
  int Steer = 0;
  // Until the move is tried with slips, it counts as a way on.
  bool IsTriedWithSlips = false;
  bool SlipsLive = true;          // every slip left the runner alive and at rest
  std::uint64_t SureTouched = 0;  // by the move and by every slip
};

// What a copy sends back from the slips of one move.
struct SlipsResult {
  bool AllLive = true;
  std::uint64_t Touched = 0;  // by the move and by every slip
  int Count = 0;              // slips tried, up to the first that killed
  int Updates = 0;
};

struct Node {
  Place At;
  Route Way;
  std::uint64_t TouchedOnWay = 0;
  std::vector<Edge> Edges;
  int MovesTried = 0;  // the first of the search's moves, or all of them
  int Variant = 0;     // a later look at the same place
  bool IsLookedAgain = false;
};

using PlaceKey = std::tuple<int, int, std::uint32_t, bool>;
PlaceKey KeyOf(const Place& place) {
  return {place.Cell.X, place.Cell.Y, place.Slabs, place.IsOnGround};
}

class Search {
 public:
  Search(Replay& game, const SearchLimits& limits, const Route& knownWay)
      : game_(game),
        limits_(limits),
        knownWay_(knownWay),
        moves_(FirstMoves(limits.FewerMoves)),
        firstMoveCount_(static_cast<int>(moves_.size())),
        layout_(LayoutOf(game.GetLevel().Entities)) {
    for (Move& move : LaterMoves(limits.FewerMoves)) moves_.push_back(std::move(move));
  }

  SearchReport Run() {
    report_.MoveCount = firstMoveCount_;
    report_.LaterMoveCount = MoveCount() - firstMoveCount_;
    for (const Vector2 slab : layout_.Slabs) report_.SlabCells.push_back(CellAt(slab));
    for (const HitCircle& item : layout_.Collectibles) {
      report_.CollectibleCells.push_back(CellAt(item.Center));
    }
    Enter();
    FollowKnownWay();
    Explore();
    while (!report_.ReachedLimit) {
      TryWaysWithSlips();
      if (const std::vector<int> unsure = Unsure(); !unsure.empty()) {
        report_.RetriedPlaceCount += static_cast<int>(unsure.size());
        Expand(unsure, MoveCount());
      } else if (!LookAgain()) {
        break;
      }
      Explore();
    }
    Judge();
    report_.PlaceCount = static_cast<int>(nodes_.size());
    return report_;
  }

 private:
  void Enter() {
    const Move entrance{Steps({{EntranceUpdates, "-"}})};
    Copy copy([&] {
      Runner runner(game_, layout_);
      return BytesOf(std::vector{runner.Run(entrance)});
    });
    const MoveResult result = ValuesOf<MoveResult>(copy.Collect()).at(0);
    report_.UpdateCount += result.Updates;
    if (!result.IsAlive) throw std::runtime_error("the runner is killed at the start");
    Add(result.At, Joined(entrance.Keys, {{result.Updates - EntranceUpdates, {}}}), result.Touched);
  }

  // A way through the level that a person has found, and what it touches from place to place. Its
  // places join the search, as the moves alone may miss a way on that needs its timing.
  void FollowKnownWay() {
    if (knownWay_.empty()) return;
    const KeySequence keys = KeysOf(knownWay_);
    Copy copy([&] {
      Runner runner(game_, layout_);
      std::vector<MoveResult> samples;
      std::uint64_t touched = 0;
      std::vector<bool> stepStarts(keys.size() + 1, false);
      for (int update = 0; const RouteStep& step : knownWay_)
        stepStarts[update += step.Updates] = true;
      bool wasOnGround = false;
      for (std::size_t update = 0; update < keys.size(); ++update) {
        if (!runner.Play({{1, keys[update]}}, touched)) break;
        const bool isOnGround = game_.GetPlayer().IsOnGround;
        const int played = static_cast<int>(update) + 1;
        if (isOnGround && (!wasOnGround || stepStarts[played]) && played > EntranceUpdates) {
          samples.push_back({runner.Here(), true, std::exchange(touched, 0), played});
        }
        wasOnGround = isOnGround;
      }
      return BytesOf(samples);
    });
    report_.UpdateCount += static_cast<int>(keys.size());
    int from = 0;
    int fromUpdate = UpdatesOf(nodes_[0].Way);
    std::uint64_t touchedOnWay = nodes_[0].TouchedOnWay;
    std::uint64_t touched = 0;
    for (const MoveResult& sample : ValuesOf<MoveResult>(copy.Collect())) {
      touched |= sample.Touched;
      touchedOnWay |= sample.Touched;
      if (sample.Updates <= fromUpdate) continue;
      const int to = Add(sample.At, Prefix(keys, sample.Updates), touchedOnWay);
      if (to == from) continue;
      segments_.push_back(
          Prefix(std::vector(keys.begin() + fromUpdate, keys.begin() + sample.Updates),
                 sample.Updates - fromUpdate));
      // A person has found this way, so it is taken as it stands.
      const std::uint64_t segmentTouched = std::exchange(touched, 0);
      nodes_[from].Edges.push_back({.Move = MoveCount() + static_cast<int>(segments_.size()) - 1,
                                    .IsAlive = true,
                                    .To = to,
                                    .Touched = segmentTouched,
                                    .Updates = sample.Updates - fromUpdate,
                                    .IsTriedWithSlips = true,
                                    .SureTouched = segmentTouched});
      if (to < 0) break;
      from = to;
      fromUpdate = sample.Updates;
    }
  }

  static Route Prefix(const KeySequence& keys, int updates) {
    Route route;
    for (int update = 0; update < updates; ++update) route = Joined(route, {{1, keys[update]}});
    return route;
  }

  int Add(const Place& place, Route way, std::uint64_t touched) {
    const auto [found, isNew] = index_.try_emplace(KeyOf(place), static_cast<int>(nodes_.size()));
    if (!isNew) return found->second;
    if (static_cast<int>(nodes_.size()) >= limits_.MostPlaces) {
      index_.erase(found);
      report_.ReachedLimit = true;
      return -1;
    }
    nodes_.push_back({place, std::move(way), touched});
    return found->second;
  }

  // Breadth first, so that each place is known by one of the shortest ways to it.
  void Explore() {
    for (std::size_t next = 0; next < nodes_.size();) {
      std::vector<int> fresh;
      for (; next < nodes_.size(); ++next) {
        if (nodes_[next].MovesTried == 0) fresh.push_back(static_cast<int>(next));
      }
      Expand(fresh, firstMoveCount_);
    }
  }

  // Does the work for each place in a copy, a few places at once, starting the next as soon as one
  // ends, and takes in what each answers in the order of the places: so the search goes the same
  // way however the copies race. No place's work reads what another's answer changes.
  template <typename Work, typename Take>
  void InCopies(const std::vector<int>& places, Work work, Take take) {
    std::vector<std::optional<std::string>> answers(places.size());
    std::map<std::size_t, Copy> running;  // by place in the list
    for (std::size_t next = 0, taken = 0; taken < places.size();) {
      while (next < places.size() && static_cast<int>(running.size()) < limits_.ProcessesAtOnce) {
        const int node = places[next];
        running.emplace(next++, Copy([&work, node] { return work(node); }));
      }
      std::vector<const Copy*> copies;
      for (const auto& [place, copy] : running) copies.push_back(&copy);
      const auto ended = std::next(running.begin(), Copy::FirstToAnswer(copies));
      answers[ended->first] = ended->second.Collect();
      running.erase(ended);
      for (; taken < next && answers[taken]; ++taken) {
        take(places[taken], *std::exchange(answers[taken], std::nullopt));
      }
    }
  }

  // Tries the moves from each place that has not yet tried them.
  void Expand(const std::vector<int>& places, int moveCount) {
    InCopies(
        places, [&](int node) { return Expand(node, moveCount); },
        [&](int node, const std::string& answer) {
          Record(node, moveCount, ValuesOf<MoveResult>(answer));
        });
  }

  // In a copy: plays the way to the place, then each move in a copy of that.
  std::string Expand(int node, int moveCount) {
    Runner runner(game_, layout_);
    if (!runner.Play(nodes_[node].Way) || !(runner.Here() == nodes_[node].At)) {
      throw std::logic_error("a way to a place no longer leads there");
    }
    return BytesOf(TryMoves(runner, nodes_[node].MovesTried, moveCount));
  }

  // In a copy, each move in a copy of that. Moves that wait first share one copy that waits.
  std::vector<MoveResult> TryMoves(Runner& runner, int first, int end, bool hasWaited = false) {
    std::vector<MoveResult> results;
    for (int move = first; move < end;) {
      const int delay = hasWaited ? 0 : moves_[move].Delay;
      int last = move;
      while (last < end && (hasWaited || moves_[last].Delay == delay)) ++last;
      if (delay == 0) {
        for (; move < last; ++move) {
          Copy copy([&] { return BytesOf(std::vector{runner.Run(moves_[move])}); });
          results.push_back(ValuesOf<MoveResult>(copy.Collect()).at(0));
        }
        continue;
      }
      Copy copy([&, move, last] {
        std::uint64_t touched = 0;
        const bool lives = runner.Play(Steps({{delay, "-"}}), touched);
        std::vector<MoveResult> waited(last - move, MoveResult{.Updates = delay});
        if (lives) waited = TryMoves(runner, move, last, true);
        for (MoveResult& result : waited) {
          result.Updates += lives ? delay : 0;
          if (result.IsAlive) result.Touched |= touched;
        }
        return BytesOf(waited);
      });
      for (const MoveResult& result : ValuesOf<MoveResult>(copy.Collect())) {
        results.push_back(result);
      }
      move = last;
    }
    return results;
  }

  void Record(int node, int moveCount, const std::vector<MoveResult>& results) {
    report_.UpdateCount += UpdatesOf(nodes_[node].Way);
    const int first = nodes_[node].MovesTried;
    if (static_cast<int>(results.size()) != moveCount - first) {
      throw std::logic_error("a copy of the search lost moves");
    }
    for (int move = first; move < moveCount; ++move) {
      const MoveResult& result = results[move - first];
      // Moves that wait first share the wait.
      const int delay = moves_[move].Delay;
      const bool waitsAnew = move == first || moves_[move - 1].Delay != delay;
      report_.UpdateCount += result.Updates - (waitsAnew ? 0 : std::min(delay, result.Updates));
      Edge edge{move,           result.IsAlive, -1,          result.Touched,
                result.Updates, result.RunUp,   result.Steer};
      edge.IsTriedWithSlips = !HasJump(MoveKeys(edge));
      edge.SureTouched = edge.Touched;
      if (result.IsAlive) {
        edge.To = Add(result.At, Followed(nodes_[node].Way, edge),
                      nodes_[node].TouchedOnWay | result.Touched);
      }
      nodes_[node].Edges.push_back(edge);
    }
    nodes_[node].MovesTried = moveCount;
  }

  struct Candidate {
    int Node;
    Stranding Found;
  };

  std::vector<Candidate> Candidates() {
    std::vector<Candidate> candidates;
    for (int item = 0; item < static_cast<int>(layout_.Collectibles.size()); ++item) {
      FindStranded(item, candidates);
    }
    return candidates;
  }

  // Whether a move is a way to where it ends: untried with slips, or every slip lives.
  static bool Leads(const Edge& edge) {
    return edge.IsAlive && edge.To >= 0 && (!edge.IsTriedWithSlips || edge.SlipsLive);
  }

  static bool Takes(const Edge& edge, std::uint64_t bit) {
    return edge.IsAlive && ((edge.IsTriedWithSlips ? edge.SureTouched : edge.Touched) & bit) != 0;
  }

  // Tries with slips the moves that the ways to each collectible rest on, until every place that
  // reaches one has a way there whose every move has been tried.
  void TryWaysWithSlips() {
    for (int item = 0; item < static_cast<int>(layout_.Collectibles.size()); ++item) {
      for (auto untried = UntriedOnWays(item); !untried.empty(); untried = UntriedOnWays(item)) {
        TryWithSlips(untried);
      }
    }
  }

  // The moves not yet tried with slips on the ways to the collectible, from every place that can be
  // reached without it. Each way is one with the fewest such moves, so that those tried serve
  // again.
  std::vector<std::pair<int, int>> UntriedOnWays(int item) const {
    const std::uint64_t bit = std::uint64_t{1} << item;
    if ((nodes_[0].TouchedOnWay & bit) != 0) return {};
    const int count = static_cast<int>(nodes_.size());
    constexpr int Far = std::numeric_limits<int>::max();
    std::vector<int> untried(count, Far);
    std::vector<int> via(count, -1);  // the move on, from each place
    std::vector<bool> viaTakes(count, false);
    std::vector<std::vector<std::pair<int, int>>> from(count);
    std::deque<int> queue;
    const auto costOf = [](const Edge& edge) { return edge.IsTriedWithSlips ? 0 : 1; };
    for (int node = 0; node < count; ++node) {
      const std::vector<Edge>& edges = nodes_[node].Edges;
      for (int edge = 0; edge < static_cast<int>(edges.size()); ++edge) {
        if (Leads(edges[edge])) from[edges[edge].To].emplace_back(node, edge);
        if (Takes(edges[edge], bit) && costOf(edges[edge]) < untried[node]) {
          untried[node] = costOf(edges[edge]);
          via[node] = edge;
          viaTakes[node] = true;
        }
      }
    }
    for (int node = 0; node < count; ++node) {
      if (untried[node] == 0) queue.push_front(node);
      if (untried[node] == 1) queue.push_back(node);
    }
    std::vector<bool> done(count, false);
    while (!queue.empty()) {
      const int node = queue.front();
      queue.pop_front();
      if (done[node]) continue;
      done[node] = true;
      for (const auto& [earlier, edge] : from[node]) {
        const int cost = costOf(nodes_[earlier].Edges[edge]);
        if (untried[node] + cost >= untried[earlier]) continue;
        untried[earlier] = untried[node] + cost;
        via[earlier] = edge;
        viaTakes[earlier] = false;
        if (cost == 0) {
          queue.push_front(earlier);
        } else {
          queue.push_back(earlier);
        }
      }
    }
    std::vector<std::pair<int, int>> found;
    std::vector<bool> walked(count, false);
    for (const int start : ReachedWithout(bit)) {
      for (int node = start; untried[node] > 0 && untried[node] < Far && !walked[node];) {
        walked[node] = true;
        const Edge& edge = nodes_[node].Edges[via[node]];
        if (!edge.IsTriedWithSlips) found.emplace_back(node, via[node]);
        if (viaTakes[node]) break;
        node = edge.To;
      }
    }
    std::ranges::sort(found);
    return found;
  }

  // The places that can be reached without touching the collectible.
  std::vector<int> ReachedWithout(std::uint64_t bit) const {
    std::vector<bool> seen(nodes_.size(), false);
    std::vector<int> reached{0};
    seen[0] = true;
    for (std::size_t next = 0; next < reached.size(); ++next) {
      for (const Edge& edge : nodes_[reached[next]].Edges) {
        if (!edge.IsAlive || edge.To < 0 || (edge.Touched & bit) != 0 || seen[edge.To]) continue;
        seen[edge.To] = true;
        reached.push_back(edge.To);
      }
    }
    return reached;
  }

  // Tries each move again with each of its slips, from its place, in a copy for each place.
  void TryWithSlips(const std::vector<std::pair<int, int>>& untried) {
    std::map<int, std::vector<int>> byPlace;
    for (const auto& [node, edge] : untried) byPlace[node].push_back(edge);
    std::vector<int> places;
    for (const auto& [node, edges] : byPlace) places.push_back(node);
    InCopies(
        places,
        [&](int node) {
          Runner runner(game_, layout_);
          if (!runner.Play(nodes_[node].Way) || !(runner.Here() == nodes_[node].At)) {
            throw std::logic_error("a way to a place no longer leads there");
          }
          std::vector<SlipsResult> results;
          for (const int edge : byPlace[node]) {
            SlipsResult& tried = results.emplace_back();
            tried.Touched = nodes_[node].Edges[edge].Touched;
            // One slip that kills is enough.
            for (const Route& slip : Slips(MoveKeys(nodes_[node].Edges[edge]))) {
              Copy copy([&] { return BytesOf(std::vector{runner.Run(Move{slip})}); });
              const MoveResult result = ValuesOf<MoveResult>(copy.Collect()).at(0);
              ++tried.Count;
              tried.Updates += result.Updates;
              tried.Touched &= result.Touched;
              if (!result.IsAlive) {
                tried.AllLive = false;
                break;
              }
            }
          }
          return BytesOf(results);
        },
        [&](int node, const std::string& answer) {
          const std::vector<SlipsResult> results = ValuesOf<SlipsResult>(answer);
          if (results.size() != byPlace[node].size()) {
            throw std::logic_error("a copy of the search lost slips");
          }
          report_.UpdateCount += UpdatesOf(nodes_[node].Way);
          for (std::size_t next = 0; next < results.size(); ++next) {
            const SlipsResult& tried = results[next];
            Edge& edge = nodes_[node].Edges[byPlace[node][next]];
            edge.IsTriedWithSlips = true;
            edge.SlipsLive = tried.AllLive;
            edge.SureTouched = tried.AllLive ? tried.Touched : 0;
            report_.UpdateCount += tried.Updates;
            report_.SlipCount += tried.Count;
            ++report_.SlippedMoveCount;
          }
        });
  }

  Route MoveKeys(const Edge& edge) const {
    if (edge.Move >= MoveCount()) return segments_[edge.Move - MoveCount()];
    const Move& move = moves_[edge.Move];
    if (edge.RunUp < 0) return move.AllKeys();
    return Joined(Steps({{move.Delay, "-"}}), move.JumpKeys(edge.RunUp, edge.Steer));
  }

  static std::vector<int> PlacesOf(const std::vector<Candidate>& candidates) {
    std::vector<int> places;
    for (const Candidate& candidate : candidates) {
      if (std::ranges::find(places, candidate.Node) == places.end())
        places.push_back(candidate.Node);
    }
    return places;
  }

  // The places that seem to strand the runner, and have not yet tried every move.
  std::vector<int> Unsure() {
    std::vector<int> places = PlacesOf(Candidates());
    std::erase_if(places, [&](int node) { return nodes_[node].MovesTried == MoveCount(); });
    return places;
  }

  // A place where waiting kills, but a small move that keeps the runner there saves it for a
  // while, is seen again after that move, as the way on may open by then.
  bool LookAgain() {
    bool added = false;
    for (const int node : PlacesOf(Candidates())) {
      if (nodes_[node].IsLookedAgain || nodes_[node].Variant == MostVariants) continue;
      nodes_[node].IsLookedAgain = true;
      if (nodes_[node].Edges.at(0).IsAlive) continue;
      for (std::size_t edge = 0; edge < nodes_[node].Edges.size(); ++edge) {
        const Edge& loop = nodes_[node].Edges[edge];
        if (!loop.IsAlive || loop.To != node) continue;
        if (static_cast<int>(nodes_.size()) >= limits_.MostPlaces) {
          report_.ReachedLimit = true;
          return added;
        }
        Node later{nodes_[node].At, Followed(nodes_[node].Way, loop),
                   nodes_[node].TouchedOnWay | loop.Touched};
        later.Variant = nodes_[node].Variant + 1;
        nodes_[node].Edges[edge].To = static_cast<int>(nodes_.size());
        nodes_.push_back(std::move(later));
        ++report_.LaterLookCount;
        added = true;
      }
    }
    return added;
  }

  static constexpr int MostVariants = 2;

  // Every place from which the collectible cannot be reached, though it can be reached without
  // touching it, with the way there.
  void FindStranded(int item, std::vector<Candidate>& found) {
    const std::uint64_t bit = std::uint64_t{1} << item;
    if ((nodes_[0].TouchedOnWay & bit) != 0) return;
    std::vector<int> cameFrom(nodes_.size(), -2);
    std::vector<const Edge*> edgeFrom(nodes_.size(), nullptr);
    std::deque<int> queue{0};
    cameFrom[0] = -1;
    while (!queue.empty()) {
      const int node = queue.front();
      queue.pop_front();
      for (const Edge& edge : nodes_[node].Edges) {
        if (!edge.IsAlive || edge.To < 0 || (edge.Touched & bit) != 0) continue;
        if (cameFrom[edge.To] != -2) continue;
        cameFrom[edge.To] = node;
        edgeFrom[edge.To] = &edge;
        queue.push_back(edge.To);
      }
    }
    const std::vector<bool> reaches = Reaching(bit);
    for (std::size_t node = 0; node < nodes_.size(); ++node) {
      if (cameFrom[node] == -2 || reaches[node] || nodes_[node].MovesTried == 0) continue;
      Stranding stranding{nodes_[node].At, nodes_[node].Way, true, item};
      if ((nodes_[node].TouchedOnWay & bit) != 0) {
        stranding.Way = WayBack(static_cast<int>(node), cameFrom, edgeFrom);
        stranding.WayIsExact = false;
      }
      found.push_back({static_cast<int>(node), std::move(stranding)});
    }
  }

  // A place is excused, as a pit of spikes is, when every move and then waiting kills there
  // within a few seconds.
  std::vector<bool> Doomed(const std::vector<int>& places) {
    std::vector<bool> doomed(nodes_.size(), false);
    InCopies(
        places, [&](int node) { return std::string(1, IsDoomed(node) ? 'y' : 'n'); },
        [&](int node, const std::string& answer) {
          doomed[node] = answer == "y";
          report_.UpdateCount += UpdatesOf(nodes_[node].Way) + SurvivalUpdates * firstMoveCount_;
        });
    return doomed;
  }

  // So is a place from which every move that the runner survives leads to a doomed place.
  void SpreadDoom(const std::vector<int>& places, std::vector<bool>& doomed) const {
    const auto leadsToDoom = [&](const Edge& edge) {
      return !edge.IsAlive || (edge.To >= 0 && doomed[edge.To]);
    };
    for (bool changed = true; changed;) {
      changed = false;
      for (const int node : places) {
        if (!doomed[node] && std::ranges::all_of(nodes_[node].Edges, leadsToDoom)) {
          doomed[node] = changed = true;
        }
      }
    }
  }

  // In a copy.
  bool IsDoomed(int node) {
    Runner runner(game_, layout_);
    runner.Play(nodes_[node].Way);
    return std::none_of(moves_.begin(), moves_.begin() + firstMoveCount_, [&](const Move& move) {
      Copy copy([&] { return std::string(1, runner.Survives(move) ? 'y' : 'n'); });
      return copy.Collect() == "y";
    });
  }

  // The places where waiting kills within LostUpdates, and every move that the runner survives
  // leads to another such place: there the level kills the runner whatever it does.
  void AddLost(const std::vector<int>& places, std::vector<bool>& doomed) {
    std::vector<bool> lost(nodes_.size(), false);
    std::vector<int> unsure;
    std::ranges::copy_if(places, std::back_inserter(unsure),
                         [&](int node) { return !doomed[node]; });
    InCopies(
        unsure,
        [&](int node) {
          Runner runner(game_, layout_);
          runner.Play(nodes_[node].Way);
          return std::string(1, runner.OutlivesWait(LostUpdates) ? 'n' : 'y');
        },
        [&](int node, const std::string& answer) {
          lost[node] = answer == "y";
          report_.UpdateCount += UpdatesOf(nodes_[node].Way) + LostUpdates;
        });
    for (std::size_t node = 0; node < nodes_.size(); ++node) {
      lost[node] = lost[node] || doomed[node];
    }
    const auto staysLost = [&](const Edge& edge) {
      return !edge.IsAlive || (edge.To >= 0 && lost[edge.To]);
    };
    for (bool changed = true; changed;) {
      changed = false;
      for (const int node : unsure) {
        if (lost[node] && !std::ranges::all_of(nodes_[node].Edges, staysLost)) {
          lost[node] = false;
          changed = true;
        }
      }
    }
    for (const int node : unsure) doomed[node] = lost[node];
  }

  int MoveCount() const { return static_cast<int>(moves_.size()); }

  void Judge() {
    std::vector<Candidate> candidates = Candidates();
    const std::vector<int> places = PlacesOf(candidates);
    std::vector<bool> doomed = Doomed(places);
    SpreadDoom(places, doomed);
    const std::vector<bool> soonDoomed = doomed;
    AddLost(places, doomed);
    report_.DoomedPlaceCount = static_cast<int>(std::ranges::count(doomed, true));
    std::map<int, std::vector<bool>> reaching;  // by collectible
    int verified = 0;
    for (Candidate& candidate : candidates) {
      const bool isExcused = doomed[candidate.Node] &&
                             (soonDoomed[candidate.Node] || !IsCutOffBySlab(candidate, reaching));
      if (isExcused) continue;
      Stranding& stranding = candidate.Found;
      if (!stranding.WayIsExact && verified++ < MostVerifiedWays) {
        stranding.WayIsExact = LeadsThere(stranding, std::uint64_t{1} << stranding.Collectible);
      }
      report_.Strandings.push_back(std::move(stranding));
    }
  }

  static constexpr int MostVerifiedWays = 40;

  // The level may take a runner that has left a collectible behind, below it, but not one that a
  // slab has cut off from the way on: from the same spot, with fewer of the same slabs given way,
  // the collectible above it could still be reached.
  bool IsCutOffBySlab(const Candidate& candidate,
                      std::map<int, std::vector<bool>>& reaching) const {
    const Place& at = nodes_[candidate.Node].At;
    const int item = candidate.Found.Collectible;
    if (CellAt(layout_.Collectibles[item].Center).Y >= at.Cell.Y) return false;
    if (!reaching.contains(item)) reaching[item] = Reaching(std::uint64_t{1} << item);
    for (std::size_t other = 0; other < nodes_.size(); ++other) {
      const Place& before = nodes_[other].At;
      if (reaching[item][other] && before.Cell == at.Cell && before.IsOnGround == at.IsOnGround &&
          before.Slabs != at.Slabs && (before.Slabs & ~at.Slabs) == 0) {
        return true;
      }
    }
    return false;
  }

  // The places from which some move touches the collectible, and those that lead to them.
  std::vector<bool> Reaching(std::uint64_t bit) const {
    std::vector<std::vector<int>> from(nodes_.size());
    std::vector<bool> reaches(nodes_.size(), false);
    std::deque<int> queue;
    for (std::size_t node = 0; node < nodes_.size(); ++node) {
      for (const Edge& edge : nodes_[node].Edges) {
        if (Takes(edge, bit) && !reaches[node]) {
          reaches[node] = true;
          queue.push_back(static_cast<int>(node));
        }
        if (Leads(edge)) from[edge.To].push_back(static_cast<int>(node));
      }
    }
    while (!queue.empty()) {
      const int node = queue.front();
      queue.pop_front();
      for (const int earlier : from[node]) {
        if (!reaches[earlier]) {
          reaches[earlier] = true;
          queue.push_back(earlier);
        }
      }
    }
    return reaches;
  }

  // The keys of the move, then as long a rest as it took to settle.
  Route Followed(const Route& way, const Edge& edge) const {
    const Route keys = MoveKeys(edge);
    return Joined(Joined(way, keys), {{edge.Updates - UpdatesOf(keys), {}}});
  }

  Route WayBack(int node, const std::vector<int>& cameFrom,
                const std::vector<const Edge*>& edgeFrom) const {
    std::vector<const Edge*> edges;
    for (int at = node; cameFrom[at] >= 0; at = cameFrom[at]) edges.push_back(edgeFrom[at]);
    Route way = nodes_[0].Way;
    for (auto edge = edges.rbegin(); edge != edges.rend(); ++edge) way = Followed(way, **edge);
    return way;
  }

  // The way was pieced together from moves tried elsewhere, so it is played to be sure.
  bool LeadsThere(const Stranding& stranding, std::uint64_t bit) {
    Copy copy([&] {
      Runner runner(game_, layout_);
      const std::optional<std::uint64_t> touched = runner.Play(stranding.Way);
      const bool leads = touched && (*touched & bit) == 0 && runner.Here() == stranding.At;
      return std::string(1, leads ? 'y' : 'n');
    });
    return copy.Collect() == "y";
  }

  Replay& game_;
  SearchLimits limits_;
  Route knownWay_;
  std::vector<Move> moves_;
  std::vector<Route> segments_;  // of the known way, from place to place
  int firstMoveCount_;
  Layout layout_;
  std::vector<Node> nodes_;
  std::map<PlaceKey, int> index_;
  SearchReport report_;
};

std::string CellText(Point cell) {
  return "(" + std::to_string(cell.X) + ", " + std::to_string(cell.Y) + ")";
}

}  // namespace

// Grouped by the slabs that have given way, as one fault may strand the runner in many places.
std::string SearchReport::Describe(int levelIndex, int mostGroups, int mostPlaces) const {
  // The fewest slabs first, as those strand the runner soonest.
  const auto fewerFirst = [](std::uint32_t one, std::uint32_t other) {
    return std::pair(std::popcount(one), one) < std::pair(std::popcount(other), other);
  };
  std::map<std::uint32_t, std::vector<const Stranding*>, decltype(fewerFirst)> bySlabs(fewerFirst);
  for (const Stranding& stranding : Strandings) bySlabs[stranding.At.Slabs].push_back(&stranding);

  std::ostringstream text;
  int groups = 0;
  for (const auto& [slabs, strandings] : bySlabs) {
    if (groups++ == mostGroups) {
      text << "... and " << bySlabs.size() - mostGroups << " more sets of slabs given way\n";
      break;
    }
    std::string given;
    for (std::size_t slab = 0; slab < SlabCells.size(); ++slab) {
      if ((slabs >> slab & 1) != 0) given += " " + CellText(SlabCells[slab]);
    }
    const Stranding& example = **std::ranges::min_element(strandings, {}, [](const auto* found) {
      return std::pair(!found->WayIsExact, UpdatesOf(found->Way));
    });
    std::vector<Point> places;
    std::vector<int> items;
    for (const Stranding* found : strandings) {
      if (std::ranges::find(places, found->At.Cell) == places.end())
        places.push_back(found->At.Cell);
      if (std::ranges::find(items, found->Collectible) == items.end()) {
        items.push_back(found->Collectible);
      }
    }
    std::ranges::sort(items);
    text << "level " << LevelNumber(levelIndex) << ", column " << example.At.Cell.X << ", row "
         << example.At.Cell.Y << " (from 0)" << (example.At.IsOnGround ? "" : ", never at rest")
         << (given.empty() ? ", no slab given way" : ", slabs given way at" + given)
         << ": the collectible at " << CellText(CollectibleCells.at(example.Collectible))
         << " is out of reach; "
         << (example.WayIsExact ? "way there: " : "way there, unconfirmed: ")
         << RouteText(example.Way) << "\n  with these slabs, " << places.size()
         << " places strand the runner:";
    for (std::size_t place = 0; place < places.size(); ++place) {
      if (static_cast<int>(place) == mostPlaces) {
        text << " ...";
        break;
      }
      text << " " << CellText(places[place]);
    }
    text << "\n  from the collectibles at";
    for (const int item : items) text << " " << CellText(CollectibleCells.at(item));
    text << '\n';
  }
  return text.str();
}

SearchReport SearchForStrandings(Replay& game, const SearchLimits& limits, const Route& knownWay) {
  return Search(game, limits, knownWay).Run();
}

}  // namespace tarn
