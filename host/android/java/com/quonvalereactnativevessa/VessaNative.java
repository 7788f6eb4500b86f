package com.quonvalereactnativevessa;

/**
 * The library's native side. Every call goes to the thread that created the runtime; events come back to the
 * host class's static sendMessageToMobileApp(String) during onMessage handling and ticks.
 */
public final class VessaNative {
  static {
    System.loadLibrary("vessa_jni");
  }

  private VessaNative() {}

  /** Receives the runtime's log lines once setLogListener was given one: level 0 info, 1 warning, 2 error. */
  public interface LogListener {
    void onLog(int level, String text);
  }

  private static volatile LogListener logListener;

  public static void setLogListener(LogListener listener) {
    logListener = listener;
  }

  // Called from native code for each log line while a listener is set.
  private static void onLog(int level, String text) {
    LogListener l = logListener;
    if (l != null) {
      l.onLog(level, text);
    } else {
      System.err.println(text);
    }
  }

  /**
   * A runtime handle, or 0 when the configuration is invalid (the reason goes to the log listener as an error):
   * a step or screen side of 0 or less, or a base URL or access token holding a control character.
   */
  public static native long create(
      int seed, double step, int screenWidth, int screenHeight, String debugBaseUrl, String prodBaseUrl,
      String accessToken);

  public static native void destroy(long runtime);

  /** The Android entry point: the text is handled between frames. */
  public static native void onMessage(long runtime, String message);

  /** The iOS entry point. */
  public static native void onRNMessage(long runtime, String message);

  public static native void tick(long runtime, int frames);

  /** The running activity, whose launch intent's extras the library reads when a scene asks for them. */
  public static native void setLaunchActivity(long runtime, Object activity);

  public static native void applicationPause(long runtime, boolean paused);

  public static native void applicationFocus(long runtime, boolean focused);

  /** The application's quit: final, no frame runs after it. */
  public static native void applicationQuit(long runtime);

  public static native String version();
}
