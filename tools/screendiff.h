// What an author reads when a screen test fails: the screens that differ,
// row by row, with a mark under each differing column.
#pragma once

#include <string>
#include <vector>

namespace pan {

// The difference of a run's output from the expected one, as lines to
// print (indented by two blanks); empty when both are the same. At most
// max_lines lines, then one that says how many more differ.
std::vector<std::string> screen_difference(const std::string &expected,
                                           const std::string &actual,
                                           size_t max_lines);

} // namespace pan
