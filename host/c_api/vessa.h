/* The library's C interface: one opaque runtime per handle, driven by a host app on one thread. */
#ifndef VESSA_H
#define VESSA_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define VESSA_API __attribute__((visibility("default")))
#else
#define VESSA_API
#endif

typedef struct vessa_runtime vessa_runtime;

typedef enum vessa_log_level { VESSA_LOG_INFO = 0, VESSA_LOG_WARNING = 1, VESSA_LOG_ERROR = 2 } vessa_log_level;

typedef enum vessa_autoplay { VESSA_AUTOPLAY_OFF = 0, VESSA_AUTOPLAY_PLAY = 1, VESSA_AUTOPLAY_POWER = 2 } vessa_autoplay;

/* Texts are UTF-8 and end with a NUL. NULL texts read as empty. */
typedef struct vessa_config {
  double step;              /* seconds per frame, above 0; 1/60 by default */
  uint32_t seed;            /* 1 by default */
  int32_t screen_width;     /* pixels; 1080 by default */
  int32_t screen_height;    /* pixels; 1920 by default */
  const char* debug_base_url; /* backend base URL of the "debug" environment; empty: requests fail unsent */
  const char* prod_base_url;  /* backend base URL of the "prod" environment */
  const char* access_token;   /* sent to the backend, never logged */
  int64_t utc_ticks;        /* wall clock at start, 100 ns ticks since 1970 UTC; 0 keeps the default */
} vessa_config;

/* Fills in the defaults. */
VESSA_API void vessa_config_init(vessa_config* config);

/* NULL when the configuration is invalid (a step of 0 or less, a screen side of 0 or less, a base URL or access
   token holding a control character such as CR or LF). */
VESSA_API vessa_runtime* vessa_create(const vessa_config* config);
/* Why vessa_create would refuse the configuration (NULL is the defaults), or NULL when it would accept it. The
   text is static and never holds the token. */
VESSA_API const char* vessa_config_error(const vessa_config* config);
/* Accepts NULL. */
VESSA_API void vessa_destroy(vessa_runtime* rt);

/* The two host entry points. The text is copied and handled between frames, at the start of the next tick. */
VESSA_API void vessa_on_message(vessa_runtime* rt, const char* message);    /* Android */
VESSA_API void vessa_on_rn_message(vessa_runtime* rt, const char* message); /* iOS */

/* Called synchronously for each event the library sends to the host; the text lives for the call only. Without
   one (NULL) no host is attached, and each event is logged as a warning instead. */
typedef void (*vessa_event_fn)(void* user, const char* text);
VESSA_API void vessa_set_event_callback(vessa_runtime* rt, vessa_event_fn fn, void* user);

/* Called for each log line; the text lives for the call only. Without one, log lines go to standard error. */
typedef void (*vessa_log_fn)(void* user, vessa_log_level level, const char* text);
VESSA_API void vessa_set_log_callback(vessa_runtime* rt, vessa_log_fn fn, void* user);
/* Writes a line to the runtime's log, as the library's own lines are written. */
VESSA_API void vessa_log(vessa_runtime* rt, vessa_log_level level, const char* text);

/* Called as each backend request starts, sent or not. The access token is never passed on. */
typedef void (*vessa_request_fn)(void* user, const char* method, const char* url, const char* body);
VESSA_API void vessa_set_request_callback(vessa_runtime* rt, vessa_request_fn fn, void* user);

/* Runs frames on the fixed step; none while the application is paused. The first call that runs the app (a tick,
   an entry point, an application callback) opens it on the launcher with one frame of its own. */
VESSA_API void vessa_tick(vessa_runtime* rt, int32_t frames);
/* Seconds of simulated real time since creation. */
VESSA_API double vessa_realtime(const vessa_runtime* rt);

/* Injected input, in screen pixels with the origin at the bottom left. */
VESSA_API void vessa_tap(vessa_runtime* rt, float x, float y);
VESSA_API void vessa_press(vessa_runtime* rt, float x, float y);
VESSA_API void vessa_move(vessa_runtime* rt, float x, float y);
VESSA_API void vessa_release(vessa_runtime* rt, float x, float y);
VESSA_API void vessa_swipe(vessa_runtime* rt, float x1, float y1, float x2, float y2, float seconds);
VESSA_API void vessa_tilt(vessa_runtime* rt, float x);
/* Key names such as "space", "r", "0"; returns 0 for a name it does not know. */
VESSA_API int vessa_key(vessa_runtime* rt, const char* name);
VESSA_API void vessa_set_autoplay(vessa_runtime* rt, vessa_autoplay mode);

/* The device's application callbacks, and network reachability. Quit is final: later ticks, messages and
   callbacks do nothing, and the first of them is noted once in the log. */
VESSA_API void vessa_application_pause(vessa_runtime* rt, int paused);
VESSA_API void vessa_application_focus(vessa_runtime* rt, int focused);
VESSA_API void vessa_application_quit(vessa_runtime* rt);
VESSA_API void vessa_set_network_reachable(vessa_runtime* rt, int reachable);

/* The launch intent's extras, read when a scene's launch-intent reader starts. Without any call there is no
   intent to read; after vessa_clear_launch_extras there is an intent without extras. */
VESSA_API void vessa_set_launch_extra(vessa_runtime* rt, const char* key, const char* value);
VESSA_API void vessa_clear_launch_extras(vessa_runtime* rt);

/* Or a reader that the host answers when a scene asks for one extra: it sets *text to the value or to the
   failure's message, a text that must live until the reader is called again or the runtime is destroyed. An
   empty key asks only whether the intent carries extras (VESSA_EXTRA_FOUND when it does). */
typedef enum vessa_extra_status {
  VESSA_EXTRA_FOUND = 0,         /* *text is the value */
  VESSA_EXTRA_MISSING = 1,       /* the extras lack the key */
  VESSA_EXTRA_NO_EXTRAS = 2,     /* the intent carries no extras */
  VESSA_EXTRA_EXTRAS_FAILED = 3, /* reading the extras failed */
  VESSA_EXTRA_READ_FAILED = 4,   /* reading the key failed */
  VESSA_EXTRA_NO_INTENT = 5      /* the intent itself could not be reached */
} vessa_extra_status;
typedef vessa_extra_status (*vessa_launch_reader_fn)(void* user, const char* key, const char** text);
/* NULL removes the reader: no intent to read. */
VESSA_API void vessa_set_launch_reader(vessa_runtime* rt, vessa_launch_reader_fn fn, void* user);

/* "MAJOR.MINOR.PATCH". */
VESSA_API const char* vessa_version(void);

#ifdef __cplusplus
}
#endif

#endif /* VESSA_H */
