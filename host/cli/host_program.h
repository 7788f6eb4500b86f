#pragma once
#include <istream>
#include <ostream>
#include <string_view>
#include <vector>

namespace host {

// The whole command-line host: options, then the script (or one match with --game). Output lines go to out,
// messages about bad input to err. Gives the exit status: 0 when the script ran to its end, 1 when a wait ran out
// of time, 2 for a bad option or script line, or a game with no match to play.
int RunHostProgram(const std::vector<std::string_view>& args, std::istream& standardInput, std::ostream& out,
                   std::ostream& err);

}  // namespace host
