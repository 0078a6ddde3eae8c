#pragma once

namespace rezadiv {

// The stored values of pi and 2*pi that every method uses. They are kept at
// this precision on purpose: results must agree with the published examples
// to the last printed decimal, and those were computed with these values.
inline constexpr double Pi = 3.14159265359;
inline constexpr double TwoPi = 6.28318530718;

}  // namespace rezadiv
