/*
 * Passes the arguments after the program name and the standard streams to RunHostProgram.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "host/cli/host_program.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return host::RunHostProgram(args, std::cin, std::cout, std::cerr);
}
