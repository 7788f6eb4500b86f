/*
 * Passes a text to the host's sink within the call and reports the outcome as a bool; exceptions
 * from the sink end here as logged errors, with their message if they derive from std::exception.
 */
#include "engine/core/host_channel.h"

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace engine {

bool HostChannel::Send(std::string_view text) {
  if (!sink_) {
    log_.Warning("No host attached: the event '" + std::string(text) + "' was not sent");
    return false;
  }
  try {
    sink_(text);
    return true;
  } catch (const std::exception& e) {
    log_.Error(std::string("Host call failed: ") + e.what());
  } catch (...) {
    log_.Error("Host call failed");
  }
  return false;
}

}  // namespace engine
