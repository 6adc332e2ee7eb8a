/*
 * Scans the status text line by line for two labels, then asks the C heap; a figure not found
 * stays 0.
 */
#include "app/automation/ProcessMemory.h"

#include <fstream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sstream>
#include <string>

namespace nibblet {

ProcessMemory ProcessMemory::Read() {
  ProcessMemory m;
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    std::istringstream fields(line);
    std::string key;
    long kb = 0;
    fields >> key >> kb;
    if (key == "VmRSS:") m.residentKb = kb;
    if (key == "VmHWM:") m.peakKb = kb;
  }
#if defined(__GLIBC__)
  const struct mallinfo2 heap = mallinfo2();
  // uordblks leaves out blocks mapped on their own, so hblkhd is added.
  m.heapInUseKb = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
  return m;
}

}  // namespace nibblet
