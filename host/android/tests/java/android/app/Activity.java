package android.app;

import android.content.Intent;

/** Stand-in for the platform activity: only what the library calls. */
public class Activity {
  private final Intent intent;

  public Activity(Intent intent) {
    this.intent = intent;
  }

  public Intent getIntent() {
    return intent;
  }
}
