/*
 * Wraps a host session in plain C functions. Most calls pass through Guarded, which ignores a null
 * handle, makes the handle's runtime current and turns an exception into a log report, so several
 * runtimes can take turns in one process. Configuration is checked before a session is built, and
 * creation failures come back as null. Callbacks travel the other way: the session's string views
 * are copied into NUL-terminated buffers before the C function sees them. The caller owns the
 * handle from vessa_create until vessa_destroy.
 */
#include "host/c_api/vessa.h"

#include <cmath>
#include <exception>
#include <memory>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "bridge/backend_settings.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "host/common/host_session.h"
#include "host/common/launch_intent_adapter.h"

// The session is set before a handle leaves vessa_create, so the functions here use it without a
// null check.
struct vessa_runtime {
  std::unique_ptr<host::HostSession> session;
  // The extras handed in through vessa_set_launch_extra.
  std::map<std::string, std::string, std::less<>> extras;
};

namespace {

const char* Text(const char* s) { return s ? s : ""; }

// The switch has no default label, so a compiler can warn when a level is added. A value outside
// the enumerators is reported as an error.
vessa_log_level ToC(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Info:
      return VESSA_LOG_INFO;
    case engine::LogLevel::Warning:
      return VESSA_LOG_WARNING;
    case engine::LogLevel::Error:
      return VESSA_LOG_ERROR;
  }
  return VESSA_LOG_ERROR;
}

// Nothing may unwind into a C caller: a failure is written to the runtime's log instead.
template <class F>
void Guarded(vessa_runtime* rt, const char* where, F&& f) {
  // With a null handle there is no log to write to, so the call is dropped silently.
  if (!rt) return;
  try {
    // Must come before f: another runtime may have been current since the last call on this
    // handle.
    rt->session->Runtime().MakeCurrent();
    f(*rt->session);
  } catch (...) {
    rt->session->Runtime().ReportFailure(where, std::current_exception());
  }
}

engine::Input& InputOf(host::HostSession& s) { return s.Runtime().System<engine::Input>(); }

// An empty map still installs an intent, one without extras, which differs from having no intent
// at all.
void UseExtras(vessa_runtime* rt) {
  // The intent keeps its own copy: later changes apply to the next read.
  rt->session->SetLaunchIntent(std::make_shared<MapLaunchIntent>(rt->extras));
}

}  // namespace

extern "C" {

void vessa_config_init(vessa_config* config) {
  if (!config) return;
  *config = vessa_config{};
  config->step = 1.0 / 60.0;
  config->seed = 1;
  config->screen_width = 1080;
  config->screen_height = 1920;
  config->debug_base_url = "";
  config->prod_base_url = "";
  config->access_token = "";
  config->utc_ticks = 0;
}

// Returns the first problem found, in the order step, screen, backend settings. A null config
// stands for the defaults and is accepted without a check.
const char* vessa_config_error(const vessa_config* config) {
  if (!config) return nullptr;
  const vessa_config& c = *config;
  // Written as !(step > 0) because a NaN compares false with everything and would slip past step
  // <= 0. The isfinite test then rejects infinity.
  if (!(c.step > 0) || !std::isfinite(c.step)) return "the step is not a positive number of seconds";
  if (c.screen_width <= 0 || c.screen_height <= 0) return "a screen side is 0 or less";
  return BackendSettingsError({Text(c.prod_base_url), Text(c.debug_base_url), Text(c.access_token)});
}

vessa_runtime* vessa_create(const vessa_config* config) {
  vessa_config defaults;
  vessa_config_init(&defaults);
  const vessa_config& c = config ? *config : defaults;
  // The same check is offered to callers, so vessa_config_error can explain a null result, except
  // when building the session throws below.
  if (vessa_config_error(&c)) return nullptr;
  host::HostSettings s;
  s.runtime.seed = c.seed;
  s.runtime.step = c.step;
  s.runtime.screenWidth = c.screen_width;
  s.runtime.screenHeight = c.screen_height;
  s.debugBaseUrl = Text(c.debug_base_url);
  s.prodBaseUrl = Text(c.prod_base_url);
  s.accessToken = Text(c.access_token);
  // 0 means "not set", so the session's own default start time is left in place.
  if (c.utc_ticks != 0) s.utcTicks = c.utc_ticks;
  try {
    // Both objects are held by unique_ptr until the end, so a throw from the session's constructor
    // frees what was built. After release() the caller owns the runtime.
    auto rt = std::make_unique<vessa_runtime>();
    rt->session = std::make_unique<host::HostSession>(s);
    return rt.release();
  } catch (...) {
    return nullptr;
  }
}

void vessa_destroy(vessa_runtime* rt) {
  if (!rt) return;
  // Teardown lines have no listener left to hear them.
  std::unique_ptr<vessa_runtime> owned(rt);
  try {
    owned->session->Runtime().MakeCurrent();
    // Empty functions are used here because a null sink has a meaning of its own: events would be
    // logged as warnings and log lines would go to standard error. From here on the host's user
    // pointers are no longer called.
    owned->session->SetEventSink([](std::string_view) {});
    owned->session->SetLogSink([](engine::LogLevel, std::string_view) {});
    owned->session->SetRequestObserver(nullptr);
    // Destroyed explicitly, while its runtime is current and the sinks are silent, instead of at
    // the end of the scope.
    owned->session.reset();
  } catch (...) {
  }
}

void vessa_on_message(vessa_runtime* rt, const char* message) {
  Guarded(rt, "onMessage", [&](host::HostSession& s) { s.OnMessage(Text(message)); });
}

void vessa_on_rn_message(vessa_runtime* rt, const char* message) {
  Guarded(rt, "onRNMessage", [&](host::HostSession& s) { s.OnRNMessage(Text(message)); });
}

void vessa_set_event_callback(vessa_runtime* rt, vessa_event_fn fn, void* user) {
  Guarded(rt, "event callback", [&](host::HostSession& s) {
    if (!fn) return s.SetEventSink(nullptr);
    // The view need not end with a NUL, so the event is copied first. The buffer lives in the
    // lambda and is reused, which is why the lambda is mutable and the text is valid for the call
    // only. The user pointer is kept as given and must stay valid until the callback is replaced
    // or the runtime destroyed.
    s.SetEventSink([fn, user, text = std::string()](std::string_view event) mutable {
      text.assign(event);
      fn(user, text.c_str());
    });
  });
}

void vessa_set_log_callback(vessa_runtime* rt, vessa_log_fn fn, void* user) {
  Guarded(rt, "log callback", [&](host::HostSession& s) {
    if (!fn) return s.SetLogSink(nullptr);
    s.SetLogSink([fn, user, text = std::string()](engine::LogLevel level, std::string_view line) mutable {
      text.assign(line);
      fn(user, ToC(level), text.c_str());
    });
  });
}

// Any level other than warning or error is written as info.
void vessa_log(vessa_runtime* rt, vessa_log_level level, const char* text) {
  Guarded(rt, "log", [&](host::HostSession& s) {
    auto& log = s.Runtime().log;
    if (level == VESSA_LOG_WARNING)
      log.Warning(Text(text));
    else if (level == VESSA_LOG_ERROR)
      log.Error(Text(text));
    else
      log.Info(Text(text));
  });
}

void vessa_set_request_callback(vessa_runtime* rt, vessa_request_fn fn, void* user) {
  Guarded(rt, "request callback", [&](host::HostSession& s) {
    if (!fn) return s.SetRequestObserver(nullptr);
    // One buffer per argument, since all three pointers must be valid at the same time during the
    // call.
    s.SetRequestObserver([fn, user, m = std::string(), u = std::string(), b = std::string()](
                             std::string_view method, std::string_view url, std::string_view body) mutable {
      m.assign(method);
      u.assign(url);
      b.assign(body);
      fn(user, m.c_str(), u.c_str(), b.c_str());
    });
  });
}

void vessa_tick(vessa_runtime* rt, int32_t frames) {
  Guarded(rt, "tick", [&](host::HostSession& s) { s.Tick(frames); });
}

// Reads the clock directly without Guarded, so it does not change which runtime is current. A null
// handle reads as 0.
double vessa_realtime(const vessa_runtime* rt) {
  return rt ? rt->session->Runtime().time.RealtimeSinceStartup() : 0;
}

void vessa_tap(vessa_runtime* rt, float x, float y) {
  Guarded(rt, "tap", [&](host::HostSession& s) { InputOf(s).InjectTap({x, y}); });
}

void vessa_press(vessa_runtime* rt, float x, float y) {
  Guarded(rt, "press", [&](host::HostSession& s) { InputOf(s).InjectPress({x, y}); });
}

void vessa_move(vessa_runtime* rt, float x, float y) {
  Guarded(rt, "move", [&](host::HostSession& s) { InputOf(s).InjectMove({x, y}); });
}

void vessa_release(vessa_runtime* rt, float x, float y) {
  Guarded(rt, "release", [&](host::HostSession& s) { InputOf(s).InjectRelease(engine::Vector2{x, y}); });
}

void vessa_swipe(vessa_runtime* rt, float x1, float y1, float x2, float y2, float seconds) {
  Guarded(rt, "swipe", [&](host::HostSession& s) { InputOf(s).InjectSwipeSeconds({x1, y1}, {x2, y2}, seconds); });
}

void vessa_tilt(vessa_runtime* rt, float x) {
  Guarded(rt, "tilt", [&](host::HostSession& s) { InputOf(s).InjectTilt(x); });
}

// The result stays 0 for a null handle, an unknown name or a failed injection, because it is set
// only after the key press has been injected.
int vessa_key(vessa_runtime* rt, const char* name) {
  int known = 0;
  Guarded(rt, "key", [&](host::HostSession& s) {
    engine::KeyCode key = engine::KeyCodeFromName(Text(name));
    if (key == engine::KeyCode::None) return;
    InputOf(s).InjectKeyPress(key);
    known = 1;
  });
  return known;
}

// Values outside the enum turn autoplay off.
void vessa_set_autoplay(vessa_runtime* rt, vessa_autoplay mode) {
  Guarded(rt, "autoplay", [&](host::HostSession& s) {
    s.SetAutoplay(mode == VESSA_AUTOPLAY_PLAY    ? AutoplayMode::Play
                  : mode == VESSA_AUTOPLAY_POWER ? AutoplayMode::Power
                                                 : AutoplayMode::Off);
  });
}

void vessa_application_pause(vessa_runtime* rt, int paused) {
  Guarded(rt, "pause", [&](host::HostSession& s) { s.Pause(paused != 0); });
}

void vessa_application_focus(vessa_runtime* rt, int focused) {
  Guarded(rt, "focus", [&](host::HostSession& s) { s.Focus(focused != 0); });
}

void vessa_application_quit(vessa_runtime* rt) {
  Guarded(rt, "quit", [&](host::HostSession& s) { s.Quit(); });
}

void vessa_set_network_reachable(vessa_runtime* rt, int reachable) {
  Guarded(rt, "reachability", [&](host::HostSession& s) { s.SetNetworkReachable(reachable != 0); });
}

void vessa_set_launch_extra(vessa_runtime* rt, const char* key, const char* value) {
  Guarded(rt, "launch extra", [&](host::HostSession&) {
    // Setting a key again replaces its value: "a" set to "1" and then "2" leaves one entry, "2".
    // Null keys and values are stored as empty text.
    rt->extras[Text(key)] = Text(value);
    UseExtras(rt);
  });
}

void vessa_clear_launch_extras(vessa_runtime* rt) {
  Guarded(rt, "launch extras", [&](host::HostSession&) {
    rt->extras.clear();
    UseExtras(rt);
  });
}

// The stored extras are left untouched, so a later vessa_set_launch_extra installs an intent
// holding the earlier extras plus the new one.
void vessa_set_launch_reader(vessa_runtime* rt, vessa_launch_reader_fn fn, void* user) {
  Guarded(rt, "launch reader", [&](host::HostSession& s) {
    if (!fn) return s.SetLaunchIntent(nullptr);
    s.SetLaunchIntent(host::ReaderLaunchIntent([fn, user](std::string_view key) {
      using Status = host::LaunchExtraRead::Status;
      const std::string keyText(key);
      // Starts as null so that a reader which sets no text gives an empty value, or the default
      // message in the throw below.
      const char* text = nullptr;
      const vessa_extra_status status = fn(user, keyText.c_str(), &text);
      switch (status) {
        case VESSA_EXTRA_FOUND:
          return host::LaunchExtraRead{Status::Found, Text(text)};
        case VESSA_EXTRA_MISSING:
          return host::LaunchExtraRead{Status::Missing, {}};
        case VESSA_EXTRA_NO_EXTRAS:
          return host::LaunchExtraRead{Status::NoExtras, {}};
        case VESSA_EXTRA_EXTRAS_FAILED:
          return host::LaunchExtraRead{Status::ExtrasFailed, Text(text)};
        case VESSA_EXTRA_READ_FAILED:
          return host::LaunchExtraRead{Status::ReadFailed, Text(text)};
        case VESSA_EXTRA_NO_INTENT:
          break;
      }
      // Reached for VESSA_EXTRA_NO_INTENT and for any status outside the enum. The exception
      // copies the host's text, so it does not depend on how long that text lives.
      throw std::runtime_error(text ? text : "the launch intent could not be read");
    }));
  });
}

const char* vessa_version(void) { return "0.1.0"; }

}  // extern "C"
