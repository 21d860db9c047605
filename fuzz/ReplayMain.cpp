// SPDX-License-Identifier: MIT
// Runs a fuzz entry point without a fuzzing engine: over every file of a seed folder, then over a
// fixed number of deterministic mutations of those seeds. Used as a regular test.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Hands inputs held in memory to the fuzz entry point, one call per input, all in one process.
// Seed files are read whole as bytes and run unchanged, then serve as the stock for mutated copies
// drawn with a single random generator. The entry point's return value is ignored, so an input
// fails the run only by ending the process, as a crash does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

namespace {

void Run(const std::string& Input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(Input.data()), Input.size());
}

std::string Mutate(std::string Input, std::mt19937& Random) {
  const char interesting[] = "[]=\"' \r\n$xX0-+\\@:;,";
  const int edits = 1 + static_cast<int>(Random() % 4);
  for (int i = 0; i < edits; ++i) {
    // The range includes the size itself, so an insertion can append; the other two edits skip
    // that position.
    const std::size_t at = Input.empty() ? 0 : Random() % (Input.size() + 1);
    const char c = (Random() % 2) ? interesting[Random() % (sizeof(interesting) - 1)]
                                  : static_cast<char>(Random() % 256);
    switch (Random() % 3) {
      case 0:
        Input.insert(Input.begin() + static_cast<std::ptrdiff_t>(at), c);
        break;
      case 1:
        // The erase stops at the end: at 3 of 5 bytes, a count of 8 removes two.
        if (at < Input.size()) Input.erase(at, 1 + Random() % 8);
        break;
      default:
        if (at < Input.size()) Input[at] = c;
        break;
    }
  }
  return Input;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s SEED_FOLDER [MUTATIONS]\n", argv[0]);
    return 2;
  }
  const int mutations = argc > 2 ? std::atoi(argv[2]) : 20000;
  // One entry exists before the folder is read, so the remainder by seeds.size() below never
  // divides by zero.
  std::vector<std::string> seeds{""};
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    std::ifstream in(entry.path(), std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  for (const auto& seed : seeds) Run(seed);
  std::mt19937 random(12345);
  for (int i = 0; i < mutations; ++i) Run(Mutate(seeds[random() % seeds.size()], random));
  std::printf("%zu seeds and %d mutations ran clean\n", seeds.size(), mutations);
  return 0;
}
