/* A plain C host: the header compiles as C, and a runtime can be created, used, destroyed and created again. */
#include <stdio.h>
#include <string.h>

#include "host/c_api/vessa.h"

static int handled = 0;

static void OnLog(void* user, vessa_log_level level, const char* text) {
  (void)level;
  if (strcmp(text, (const char*)user) == 0) ++handled;
}

static int RunOnce(void) {
  vessa_config config;
  vessa_config_init(&config);
  vessa_runtime* rt = vessa_create(&config);
  if (!rt) return 0;
  vessa_set_log_callback(rt, OnLog, (void*)"Message(Android) => language|fr");
  vessa_on_message(rt, "language|fr");
  vessa_tick(rt, 2);
  vessa_destroy(rt);
  return 1;
}

int main(void) {
  if (!RunOnce() || !RunOnce()) {
    fprintf(stderr, "create failed\n");
    return 1;
  }
  if (handled != 2) {
    fprintf(stderr, "the command was handled %d times, wanted 2\n", handled);
    return 1;
  }
  return 0;
}
