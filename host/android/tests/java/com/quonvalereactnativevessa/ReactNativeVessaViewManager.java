package com.quonvalereactnativevessa;

import android.app.Activity;
import android.content.Intent;
import android.os.Bundle;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/**
 * The test host: the host app's class that the library calls with every event, and a main that drives the library
 * through its native side. Arguments name the games to play; the process exits 0 when every check passed.
 */
public class ReactNativeVessaViewManager {
  static final List<String> events = Collections.synchronizedList(new ArrayList<>());
  static final List<String> logs = Collections.synchronizedList(new ArrayList<>());
  // An event the host refuses by throwing, as a broken host app would.
  static volatile String refuse;
  static int failures;

  public static void sendMessageToMobileApp(String message) {
    events.add(message);
    if (message.equals(refuse)) throw new IllegalStateException("host refused " + message);
  }

  static void check(boolean ok, String what) {
    if (!ok) {
      failures++;
      System.err.println("FAILED: " + what);
    } else {
      System.out.println("ok: " + what);
    }
  }

  static boolean logged(String line) {
    synchronized (logs) {
      return logs.contains(line);
    }
  }

  static boolean loggedContaining(String part) {
    synchronized (logs) {
      for (String l : logs) if (l.contains(part)) return true;
    }
    return false;
  }

  static long create() {
    return VessaNative.create(1, 1.0 / 60, 1080, 1920, "", "", "");
  }

  static boolean tickUntilEvent(long rt, String event, int maxFrames) {
    for (int i = 0; i < maxFrames; i++) {
      if (events.contains(event)) return true;
      VessaNative.tick(rt, 1);
    }
    return events.contains(event);
  }

  static void entryPoints() {
    long rt = create();
    check(rt != 0, "a runtime is created");
    VessaNative.onMessage(rt, "language|fr");
    String name = "J\u00f6e \ud83d\ude00";
    VessaNative.onRNMessage(rt, "names|" + name + "|Ann");
    check(!logged("Message(Android) => language|fr"), "commands wait for the next frame");
    VessaNative.tick(rt, 1);
    check(logged("Message(Android) => language|fr"), "onMessage reaches the Android entry point");
    check(logged("Message(iOS) => names|" + name + "|Ann"), "onRNMessage reaches the iOS entry point, text intact");
    VessaNative.destroy(rt);
    boolean refused = false;
    try {
      VessaNative.tick(rt, 1);
    } catch (IllegalStateException e) {
      refused = true;
    }
    check(refused, "a destroyed runtime's handle is refused");
    long again = create();
    check(again != 0, "a runtime is created again after destroy");
    VessaNative.onMessage(again, "language|de");
    VessaNative.tick(again, 1);
    check(logged("Message(Android) => language|de"), "the new runtime handles commands");
    VessaNative.destroy(again);
  }

  static void gameEvents(String game) {
    long rt = create();
    events.clear();
    refuse = "gameReady";
    VessaNative.onMessage(rt, "launch|" + game + "|debug");
    check(tickUntilEvent(rt, "gameReady", 600), game + ": gameReady reaches the host class");
    check(loggedContaining("host refused gameReady"), game + ": an exception in the host is cleared and logged");
    refuse = null;
    events.clear();
    VessaNative.onMessage(rt, "launch|" + game + "|debug");
    check(tickUntilEvent(rt, "gameReady", 600), game + ": events still arrive after the host threw");
    VessaNative.destroy(rt);
  }

  static void launchIntent(String game) {
    // The failing reads, through a game scene that reads the intent when it starts.
    Bundle failing = new Bundle();
    failing.failReads(new IllegalArgumentException("bundle unreadable"));
    Object[][] cases = {
      {new Activity(new Intent(null, new IllegalStateException("extras unreadable"))), "extras unreadable"},
      {new Activity(new Intent(failing)), "bundle unreadable"},
    };
    for (Object[] c : cases) {
      long rt = create();
      VessaNative.setLaunchActivity(rt, c[0]);
      events.clear();
      VessaNative.onMessage(rt, "launch|" + game + "|debug");
      tickUntilEvent(rt, "gameReady", 600);
      check(loggedContaining((String) c[1]), game + ": a failing launch intent read is logged: " + c[1]);
      VessaNative.destroy(rt);
    }
  }

  static int countLogged(String line) {
    synchronized (logs) {
      int n = 0;
      for (String l : logs) if (l.equals(line)) n++;
      return n;
    }
  }

  static void refusedSettings() {
    long rt = VessaNative.create(1, 1.0 / 60, 1080, 1920, "", "", "abc\r\nX-Injected: yes");
    check(rt == 0, "a token with CR LF gives no runtime");
    check(logged("the access token holds a control character"), "the refusal says why");
    rt = VessaNative.create(1, 1.0 / 60, 1080, 1920, "http://127.0.0.1:9\n", "", "");
    check(rt == 0, "a base URL with LF gives no runtime");
    check(logged("the debug base URL holds a control character"), "the URL's refusal says why");
  }

  static void quitIsFinal(String game) {
    long rt = create();
    events.clear();
    VessaNative.onMessage(rt, "launch|" + game + "|debug");
    check(tickUntilEvent(rt, "gameReady", 600), game + ": gameReady before the quit");
    VessaNative.applicationQuit(rt);
    VessaNative.tick(rt, 5);
    VessaNative.onMessage(rt, "launch|" + game + "|debug");
    VessaNative.tick(rt, 5);
    check(events.size() == 1, game + ": nothing runs after the quit");
    check(countLogged("The application has quit: no further frames run") == 1, game + ": the quit is said once");
    VessaNative.destroy(rt);
  }

  public static void main(String[] args) {
    VessaNative.setLogListener((level, text) -> logs.add(text));
    check(!VessaNative.version().isEmpty(), "the library tells its version");
    entryPoints();
    refusedSettings();
    for (String game : args) {
      gameEvents(game);
      launchIntent(game);
      quitIsFinal(game);
    }
    System.out.println(failures == 0 ? "all checks passed" : failures + " checks failed");
    System.exit(failures == 0 ? 0 : 1);
  }
}
