#pragma once
// The program's one source of random numbers; tests seed it to replay a run exactly.

#include <cstdint>
#include <random>

namespace platform {

class Random {
 public:
  explicit Random(uint64_t seed) : engine_(seed) {}
  // A uniform number in [0, 1), like the language's Rnd.
  double Rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
  void Seed(uint64_t seed) { engine_.seed(seed); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace platform
