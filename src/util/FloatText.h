#pragma once
// Decimal text of binary floating-point values through the C library's
// printf, for standard libraries whose std::to_chars has no floating-point
// overloads (the browser build's). printf rounds on the exact binary value,
// as to_chars does; the shortest form is the fewest significant digits that
// read back as the same value of the same width. Each writes at most
// `end - begin - 1` characters and returns the end of what it wrote.
namespace ag::float_text {

// "%.*f": `decimals` places after the point.
char* Fixed(char* begin, char* end, double v, int decimals);
// "%.*e": one digit, the point and `decimals` digits, then "e+NN".
char* Scientific(char* begin, char* end, double v, int decimals);
// The shortest scientific text that reads back as `v`.
char* Shortest(char* begin, char* end, double v);
char* Shortest(char* begin, char* end, float v);

}  // namespace ag::float_text
