// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/Bell.h"

namespace desktop {
namespace {

using Calls = std::vector<std::string>;

// What a route ("server" or a driver's name) does when asked.
struct Route {
  // Both flags default to true, so an empty {} in a test table stands for a route that opens and
  // plays.
  bool Opens = true;
  bool Plays = true;
};

// Writes "play" and "close" lines into the shared log, so a test can read both the use and the
// lifetime of a connection from one list. It holds references to the log and the route, and both
// must outlive it.
class RecordedOutput final : public SoundOutput {
 public:
  RecordedOutput(Calls& Log, std::string Name, const Route& Behaviour)
      : log_(Log), name_(std::move(Name)), behaviour_(Behaviour) {}
  ~RecordedOutput() override { log_.push_back("close " + name_); }

  bool PlayBell() override {
    log_.push_back("play " + name_);
    return behaviour_.Plays;
  }

 private:
  Calls& log_;
  const std::string name_;
  // A reference into the Routes map, not a copy: a change to the route also changes what an output
  // already open answers. Inserting other routes leaves it valid, as std::map does not move its
  // elements.
  const Route& behaviour_;
};

// A sound library that records every call, and opens and plays each route as Routes says.
class RecordedSoundLibrary final : public SoundLibrary {
 public:
  RecordedSoundLibrary(Calls& Log, std::map<std::string, Route>& Routes)
      : log_(Log), routes_(Routes) {}

  std::unique_ptr<SoundOutput> Open(const char* Driver) override {
    // A null driver stands for the sound server here. std::string cannot be built from null, so
    // the name is chosen before it is logged.
    const std::string name = Driver == nullptr ? "server" : Driver;
    log_.push_back("open " + name);
    // operator[] adds a default Route for a name that is not in the map, so a test that leaves
    // Routes empty gets routes that open and play.
    const Route& behaviour = routes_[name];
    // The attempt is already logged by now, so a refused route still leaves its "open" line.
    if (!behaviour.Opens) return nullptr;
    return std::make_unique<RecordedOutput>(log_, name, behaviour);
  }

 private:
  Calls& log_;
  std::map<std::string, Route>& routes_;
};

class BellTest : public ::testing::Test {
 protected:
  // A bell over the recorded library, or over none when the library is missing.
  std::unique_ptr<Bell> MakeBell(bool LibraryMissing = false) {
    // Bell gets two callables, one that loads the library and one that rings the X bell. Both
    // capture the fixture, so a bell must not outlive the test that made it; the tests keep it in
    // a local variable.
    return std::make_unique<Bell>(
        [this, LibraryMissing]() -> std::unique_ptr<SoundLibrary> {
          Log.push_back("load the sound library");
          if (LibraryMissing) return nullptr;
          return std::make_unique<RecordedSoundLibrary>(Log, Routes);
        },
        [this] { Log.push_back("ring the X bell"); });
  }

  Calls Log;
  std::map<std::string, Route> Routes;
};

struct FallbackRow {
  const char* Name;
  bool LibraryMissing;
  Route Server;
  Route Alsa;
  Calls Expected;
};

// The first beep looks the sound library up; each beep goes to the sound server, then straight to
// the sound card, then to the X bell, and stops at the first that plays.
const FallbackRow EachBeepFallsBackInTurn[] = {
    {"TheServerPlaysAndNothingElseIsTried",
     false,
     {},
     {},
     {"load the sound library", "open server", "play server"}},
    {"NoServerToConnectToFallsBackToAlsa",
     false,
     {.Opens = false},
     {},
     {"load the sound library", "open server", "open alsa", "play alsa"}},
    {"AServerThatPlaysNothingFallsBackToAlsa",
     false,
     {.Plays = false},
     {},
     {"load the sound library", "open server", "play server", "open alsa", "play alsa"}},
    {"NeitherPlayingRingsTheXBell",
     false,
     {.Plays = false},
     {.Plays = false},
     {"load the sound library", "open server", "play server", "open alsa", "play alsa",
      "ring the X bell"}},
    {"NeitherConnectingRingsTheXBell",
     false,
     {.Opens = false},
     {.Opens = false},
     {"load the sound library", "open server", "open alsa", "ring the X bell"}},
    {"AMissingSoundLibraryRingsTheXBell",
     true,
     {},
     {},
     {"load the sound library", "ring the X bell"}},
};

TEST_F(BellTest, EachBeepFallsBackInTurn) {
  for (const FallbackRow& row : EachBeepFallsBackInTurn) {
    SCOPED_TRACE(row.Name);
    Routes = {{"server", row.Server}, {"alsa", row.Alsa}};
    auto bell = MakeBell(row.LibraryMissing);
    Log.clear();  // the bell of the row before closed its connections
    bell->MessageBeep(0);
    // The whole log is compared, so a wrong order or an extra attempt fails too. The bell is still
    // alive here, which is why no row expects a "close" line.
    EXPECT_EQ(Log, row.Expected);
  }
}

TEST_F(BellTest, TheSoundLibraryIsLookedUpAtTheFirstBeepOnly) {
  // A lookup that found nothing must be remembered as well: the missing case logs one load and
  // then two rings, not two loads.
  for (const bool missing : {false, true}) {
    SCOPED_TRACE(missing ? "missing" : "found");
    Log.clear();
    auto bell = MakeBell(missing);
    EXPECT_EQ(Log, Calls{}) << "looked up before any beep";
    bell->MessageBeep(0);
    bell->MessageBeep(0);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "load the sound library"), 1);
  }
}

TEST_F(BellTest, AConnectionIsKeptForTheNextBeepsEvenWhenItPlayedNothing) {
  // The server opens but plays nothing, so the first beep opens both routes. The second beep must
  // then log two plays and no "open" line.
  Routes = {{"server", {.Plays = false}}, {"alsa", {}}};
  auto bell = MakeBell();
  bell->MessageBeep(0);
  Log.clear();
  bell->MessageBeep(0);
  EXPECT_EQ(Log, (Calls{"play server", "play alsa"}));
}

TEST_F(BellTest, AConnectionThatCouldNotBeMadeIsTriedAgainAtTheNextBeep) {
  Routes = {{"server", {.Opens = false}}, {"alsa", {}}};
  auto bell = MakeBell();
  bell->MessageBeep(0);
  // The library reads the route afresh in Open, so this takes effect at the next attempt. That
  // attempt now succeeds, and the alsa output left from the first beep is not asked.
  Routes["server"].Opens = true;
  Log.clear();
  bell->MessageBeep(0);
  EXPECT_EQ(Log, (Calls{"open server", "play server"}));
}

TEST_F(BellTest, TheBellClosesEveryConnectionItMadeWhenItGoes) {
  Routes = {{"server", {.Plays = false}}, {"alsa", {}}};
  auto bell = MakeBell();
  bell->MessageBeep(0);
  Log.clear();
  bell.reset();
  // The order is part of the check: alsa was opened last and is closed first.
  EXPECT_EQ(Log, (Calls{"close alsa", "close server"}));
}

}  // namespace
}  // namespace desktop
