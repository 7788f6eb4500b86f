/*
 * Caches the host app's class and static method, then calls that method with one string per event.
 * Load has to succeed before Send can reach Java; until then Send returns an error text without
 * making a JNI call. Failures travel as strings, taken from the Java exception where there is one.
 */
#include "host/android/host_class.h"

#include "host/android/jni_strings.h"

namespace host {

std::optional<std::string> TakeJavaException(JNIEnv* env) {
  jthrowable thrown = env->ExceptionOccurred();
  if (!thrown) return std::nullopt;
  // JNI forbids most calls while an exception is pending, so it is cleared before toString is
  // looked up and called.
  env->ExceptionClear();
  std::string text = "Java exception";
  jclass cls = env->GetObjectClass(thrown);
  jmethodID toString = cls ? env->GetMethodID(cls, "toString", "()Ljava/lang/String;") : nullptr;
  if (toString) {
    auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    if (env->ExceptionCheck())
      env->ExceptionClear();
    else if (described)
      text = ToUtf8(env, described);
    if (described) env->DeleteLocalRef(described);
  } else {
    // A failed method lookup leaves its own exception pending; the generic text is then returned.
    env->ExceptionClear();
  }
  if (cls) env->DeleteLocalRef(cls);
  env->DeleteLocalRef(thrown);
  return text;
}

bool HostClass::Load(JNIEnv* env, std::string& error) {
  jclass local = env->FindClass(kClassName);
  if (!local) {
    error = TakeJavaException(env).value_or("class not found");
    return false;
  }
  jmethodID method = env->GetStaticMethodID(local, kMethodName, "(Ljava/lang/String;)V");
  if (!method) {
    error = TakeJavaException(env).value_or("method not found");
    env->DeleteLocalRef(local);
    return false;
  }
  // FindClass gives a local reference, which does not outlive the native call. The global one also
  // keeps the class loaded, and with it the method ID valid.
  class_ = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  // Without the global reference method_ stays null, so Loaded() reports false.
  method_ = class_ ? method : nullptr;
  return Loaded();
}

void HostClass::Unload(JNIEnv* env) {
  if (class_) env->DeleteGlobalRef(class_);
  class_ = nullptr;
  method_ = nullptr;
}

std::optional<std::string> HostClass::Send(JNIEnv* env, std::string_view text) const {
  if (!Loaded()) return std::string("the host class ") + kClassName + " is missing";
  jstring message = ToJava(env, text);
  if (!message) return TakeJavaException(env).value_or("out of memory");
  env->CallStaticVoidMethod(class_, method_, message);
  // The local reference goes whether or not the call went through.
  env->DeleteLocalRef(message);
  return TakeJavaException(env);
}

}  // namespace host
