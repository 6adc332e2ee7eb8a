#pragma once
// ProcessMemory: this process's memory — resident and peak resident from
// /proc/self/status (Linux), and the bytes the C heap holds for the program
// (glibc's mallinfo2). Resident memory can stay high after the heap frees
// blocks; the heap figure tells such slack from a real growth. Figures are 0
// where the source does not exist.

namespace nibblet {

struct ProcessMemory {
  long residentKb = 0;  ///< VmRSS: resident now
  long peakKb = 0;      ///< VmHWM: the most ever resident
  long heapInUseKb = 0; ///< heap blocks in use (allocated and not freed)
  [[nodiscard]] static ProcessMemory Read();
};

}  // namespace nibblet
