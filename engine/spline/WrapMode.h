#pragma once
// WrapMode: what an iterator does at an end of a spline. Stored in data as
// its number (or its name).
namespace engine {

enum class WrapMode : int {
  Once = 0,      ///< stop exactly at the end and stay there
  Repeat = 1,    ///< continue from the opposite end with the rest of the length
  PingPong = 2,  ///< reverse the direction of travel
  Loop = 3,      ///< like Repeat (author a closed path by ending on the first point)
};

}  // namespace engine
