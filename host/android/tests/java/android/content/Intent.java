package android.content;

import android.os.Bundle;

/** Stand-in for the platform intent; a null extras bundle is an intent without extras. */
public class Intent {
  private final Bundle extras;
  private final RuntimeException extrasFailure;

  public Intent(Bundle extras) {
    this(extras, null);
  }

  public Intent(Bundle extras, RuntimeException extrasFailure) {
    this.extras = extras;
    this.extrasFailure = extrasFailure;
  }

  public Bundle getExtras() {
    if (extrasFailure != null) throw extrasFailure;
    return extras;
  }
}
