/*
 * Reads one string extra from an Android activity's launch intent through JNI. ReadLaunchExtra
 * walks from activity to intent to extras to value, each step through CallObject, and wraps the
 * results in LocalRef so that every return or throw releases them. Steps up to the intent throw on
 * failure; later ones return a status.
 */
#include "host/android/launch_intent_reader.h"

#include <stdexcept>
#include <string>

#include "host/android/host_class.h"
#include "host/android/jni_strings.h"

namespace host {
namespace {

// A local reference released when it goes out of scope.
class LocalRef {
 public:
  LocalRef(JNIEnv* env, jobject obj) : env_(env), obj_(obj) {}
  // A copy would delete the same local reference twice.
  LocalRef(const LocalRef&) = delete;
  ~LocalRef() {
    if (obj_) env_->DeleteLocalRef(obj_);
  }
  jobject get() const { return obj_; }

 private:
  JNIEnv* env_;
  jobject obj_;
};

// Calls an instance method that returns an object; the failure's text when it threw or does not exist.
jobject CallObject(JNIEnv* env, jobject target, const char* name, const char* signature, std::string& failure,
                   jvalue* args = nullptr) {
  // The method is looked up on the object's runtime class, so subclasses of Activity work too.
  LocalRef cls(env, env->GetObjectClass(target));
  jmethodID method = env->GetMethodID(static_cast<jclass>(cls.get()), name, signature);
  if (!method) {
    failure = TakeJavaException(env).value_or(std::string("no method ") + name);
    return nullptr;
  }
  jobject result = args ? env->CallObjectMethodA(target, method, args) : env->CallObjectMethod(target, method);
  // A null result alone is no failure, since the Java method may return null; a pending exception
  // is what marks one.
  if (auto thrown = TakeJavaException(env)) {
    if (result) env->DeleteLocalRef(result);
    failure = *thrown;
    return nullptr;
  }
  return result;
}

}  // namespace

LaunchExtraRead ReadLaunchExtra(JNIEnv* env, jobject activity, std::string_view key) {
  using Status = LaunchExtraRead::Status;
  // Shared by the calls below and checked after each, before the result is tested for null: a
  // failed call also returns null.
  std::string failure;
  if (!activity) throw std::runtime_error("no activity to read the launch intent from");
  LocalRef intent(env, CallObject(env, activity, "getIntent", "()Landroid/content/Intent;", failure));
  if (!failure.empty()) throw std::runtime_error("getIntent failed: " + failure);
  if (!intent.get()) throw std::runtime_error("the activity has no launch intent");

  LocalRef extras(env, CallObject(env, intent.get(), "getExtras", "()Landroid/os/Bundle;", failure));
  if (!failure.empty()) return {Status::ExtrasFailed, failure};
  if (!extras.get()) return {Status::NoExtras, {}};
  // With an empty key, Found says only that the extras could be reached.
  if (key.empty()) return {Status::Found, {}};

  LocalRef keyText(env, ToJava(env, key));
  if (!keyText.get()) return {Status::ReadFailed, TakeJavaException(env).value_or("out of memory")};
  jvalue args[1];
  args[0].l = keyText.get();
  LocalRef value(env, CallObject(env, extras.get(), "getString", "(Ljava/lang/String;)Ljava/lang/String;", failure,
                                 args));
  if (!failure.empty()) return {Status::ReadFailed, failure};
  // Bundle.getString returns null for an absent key and also for a value that is not a string.
  if (!value.get()) return {Status::Missing, {}};
  // The text is copied into a std::string before the local references are released.
  return {Status::Found, ToUtf8(env, static_cast<jstring>(value.get()))};
}

}  // namespace host
