package android.os;

import java.util.HashMap;
import java.util.Map;

/** Stand-in for the platform bundle of string extras. */
public class Bundle {
  private final Map<String, String> values = new HashMap<>();
  private RuntimeException readFailure;

  public void putString(String key, String value) {
    values.put(key, value);
  }

  public void failReads(RuntimeException failure) {
    readFailure = failure;
  }

  public String getString(String key) {
    if (readFailure != null) throw readFailure;
    return values.get(key);
  }
}
