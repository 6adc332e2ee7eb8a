#pragma once
// TripleBuffer<T>: hands whole values from one writer thread to one reader
// thread without locks or waiting. The writer fills Back() and publishes it;
// the reader takes the newest published value with Fetch() and reads Front()
// until its next Fetch. Back and front are never the same buffer, so neither
// side ever sees a value being written.
#include <atomic>
#include <cstdint>

namespace engine {

template <class T>
class TripleBuffer {
 public:
  /// The value the writer fills next (writer thread only).
  T& Back() { return buffers_[back_]; }
  /// Makes Back() the newest value and hands the writer another buffer (writer thread only).
  void Publish() { back_ = middle_.exchange(static_cast<std::uint8_t>(back_ | kFresh), std::memory_order_acq_rel) & kIndex; }
  /// Takes the newest published value if there is one; true when Front() changed (reader thread only).
  bool Fetch() {
    if (!(middle_.load(std::memory_order_acquire) & kFresh)) return false;
    front_ = middle_.exchange(front_, std::memory_order_acq_rel) & kIndex;
    return true;
  }
  /// The value the reader holds (reader thread only).
  const T& Front() const { return buffers_[front_]; }

 private:
  static constexpr std::uint8_t kIndex = 3;
  static constexpr std::uint8_t kFresh = 4;
  T buffers_[3];
  std::atomic<std::uint8_t> middle_{1};
  std::uint8_t back_ = 0;
  std::uint8_t front_ = 2;
};

}  // namespace engine
