// The library's JNI side: the host class is looked up once when the library loads; each runtime handle the Java
// side holds is a JniRuntime.
#include <jni.h>

#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

#include "host/android/host_class.h"
#include "host/android/jni_strings.h"
#include "host/android/launch_intent_reader.h"
#include "host/c_api/vessa.h"

namespace {

constexpr const char* kNativeClass = "com/quonvalereactnativevessa/VessaNative";

// Process-wide, as the JVM that loaded the library is.
struct JniGlobals {
  // Kept because a JNIEnv belongs to one thread, while the JavaVM can be asked for the current
  // thread's one.
  JavaVM* vm = nullptr;
  host::HostClass hostClass;
  // Filled while the library loads, when there is no runtime to log through; Create logs it later
  // for each runtime.
  std::string hostClassError;
  jclass nativeClass = nullptr;
  jmethodID onLog = nullptr;
  // Guards handles, which FromHandle, Create and Destroy use.
  std::mutex handlesLock;
  std::set<const void*> handles;
};

// A function-local static is built on first use, and C++ makes that initialisation thread-safe.
JniGlobals& Globals() {
  static JniGlobals globals;
  return globals;
}

// Null before JNI_OnLoad has stored the VM, or on a thread not attached to it. The thread is not
// attached here, so callers must handle null.
JNIEnv* CurrentEnv() {
  JNIEnv* env = nullptr;
  if (!Globals().vm || Globals().vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return nullptr;
  return env;
}

// One per runtime, owned by the Java side through its handle: the object's address is both the
// jlong given to Java and the user pointer of the callbacks. It must therefore stay at one address
// until Destroy.
struct JniRuntime {
  vessa_runtime* rt = nullptr;
  jobject activity = nullptr;  // global reference
  std::string readText;        // the last extra read, alive until the next read
};

// Runs when the runtime emits an event. A failed delivery becomes an error in the runtime's log,
// which comes back through OnLog, and is not reported to the runtime in any other way.
void OnEvent(void* user, const char* text) {
  auto* self = static_cast<JniRuntime*>(user);
  JNIEnv* env = CurrentEnv();
  if (!env) return vessa_log(self->rt, VESSA_LOG_ERROR, "Host call failed: no Java thread to call on");
  if (auto failure = Globals().hostClass.Send(env, text))
    vessa_log(self->rt, VESSA_LOG_ERROR, ("Host call failed: " + *failure).c_str());
}

// Does not use user, which lets Create call it with null before a runtime exists. Without a Java
// thread or an onLog method the line is dropped.
void OnLog(void* user, vessa_log_level level, const char* text) {
  JNIEnv* env = CurrentEnv();
  if (!env || !Globals().onLog) return;
  jstring line = host::ToJava(env, text);
  if (line) {
    env->CallStaticVoidMethod(Globals().nativeClass, Globals().onLog, static_cast<jint>(level), line);
    env->DeleteLocalRef(line);
  }
  // A listener that throws must not turn a log line into a failure of the frame.
  if (env->ExceptionCheck()) env->ExceptionClear();
}

// Adapts ReadLaunchExtra to the C callback. Exceptions are caught here and turned into
// VESSA_EXTRA_NO_INTENT with their message, so none crosses the C interface. On each path *text
// points into readText, which holds it until the next read on the same runtime.
vessa_extra_status ReadExtra(void* user, const char* key, const char** text) {
  auto* self = static_cast<JniRuntime*>(user);
  JNIEnv* env = CurrentEnv();
  using Status = host::LaunchExtraRead::Status;
  try {
    if (!env) throw std::runtime_error("no Java thread to read the launch intent on");
    host::LaunchExtraRead read = host::ReadLaunchExtra(env, self->activity, key);
    // Moved into the runtime's own record first, since read is gone once this block ends and *text
    // must outlive it.
    self->readText = std::move(read.text);
    *text = self->readText.c_str();
    switch (read.status) {
      case Status::Found:
        return VESSA_EXTRA_FOUND;
      case Status::Missing:
        return VESSA_EXTRA_MISSING;
      case Status::NoExtras:
        return VESSA_EXTRA_NO_EXTRAS;
      case Status::ExtrasFailed:
        return VESSA_EXTRA_EXTRAS_FAILED;
      case Status::ReadFailed:
        return VESSA_EXTRA_READ_FAILED;
    }
  } catch (const std::exception& e) {
    self->readText = e.what();
  }
  *text = self->readText.c_str();
  return VESSA_EXTRA_NO_INTENT;
}

// The handle the Java side passed, when it is one this library handed out and has not destroyed.
JniRuntime* FromHandle(JNIEnv* env, jlong handle) {
  // The cast pointer is only compared with the set until it is found there, so a stale or made-up
  // handle is not dereferenced.
  auto* self = reinterpret_cast<JniRuntime*>(handle);
  {
    std::lock_guard<std::mutex> lock(Globals().handlesLock);
    if (Globals().handles.count(self)) return self;
  }
  // ThrowNew leaves the exception pending and returns normally; Java sees it once the native
  // method returns. Callers must therefore stop on null without further JNI work.
  jclass error = env->FindClass("java/lang/IllegalStateException");
  if (error) env->ThrowNew(error, "not a live vessa runtime");
  return nullptr;
}

// Builds a runtime and returns its handle, or 0 when vessa_create fails. In that case nothing was
// registered and the unique_ptr frees the record.
jlong Create(JNIEnv* env, jclass, jint seed, jdouble step, jint width, jint height, jstring debugUrl,
             jstring prodUrl, jstring token) {
  // Named strings, because config holds bare pointers into them that must stay valid through
  // vessa_create and vessa_config_error.
  const std::string debug = host::ToUtf8(env, debugUrl), prod = host::ToUtf8(env, prodUrl),
                    access = host::ToUtf8(env, token);
  vessa_config config;
  vessa_config_init(&config);
  // Java has no unsigned int, so a negative seed wraps: -1 becomes 4294967295.
  config.seed = static_cast<uint32_t>(seed);
  config.step = step;
  config.screen_width = width;
  config.screen_height = height;
  config.debug_base_url = debug.c_str();
  config.prod_base_url = prod.c_str();
  config.access_token = access.c_str();
  auto self = std::make_unique<JniRuntime>();
  self->rt = vessa_create(&config);
  if (!self->rt) {
    // No runtime to log through: the reason goes straight to the log listener.
    const char* why = vessa_config_error(&config);
    OnLog(nullptr, VESSA_LOG_ERROR, why ? why : "the runtime could not be created");
    return 0;
  }
  // The log callback is set before anything is logged, so the host class message below can reach
  // Java.
  vessa_set_log_callback(self->rt, &OnLog, self.get());
  vessa_set_event_callback(self->rt, &OnEvent, self.get());
  if (!Globals().hostClass.Loaded())
    vessa_log(self->rt, VESSA_LOG_ERROR, ("Host class unavailable: " + Globals().hostClassError).c_str());
  std::lock_guard<std::mutex> lock(Globals().handlesLock);
  Globals().handles.insert(self.get());
  // Ownership passes to the Java side only after the insert; if the insert threw, the unique_ptr
  // would still free the record.
  return reinterpret_cast<jlong>(self.release());
}

void Destroy(JNIEnv* env, jclass, jlong handle) {
  JniRuntime* self = FromHandle(env, handle);
  if (!self) return;
  {
    std::lock_guard<std::mutex> lock(Globals().handlesLock);
    // Taken out of the set first, so a second destroy with this handle gets IllegalStateException
    // rather than a double delete. The lock ends before vessa_destroy, so a callback during
    // teardown could still take this non-recursive mutex.
    Globals().handles.erase(self);
  }
  vessa_destroy(self->rt);
  // Released after the runtime is destroyed, since ReadExtra uses the activity for as long as the
  // runtime may call it.
  if (self->activity) env->DeleteGlobalRef(self->activity);
  delete self;
}

// The converted string is a temporary that lives until the call ends. A null message arrives as an
// empty string.
void OnMessage(JNIEnv* env, jclass, jlong handle, jstring message) {
  if (JniRuntime* self = FromHandle(env, handle)) vessa_on_message(self->rt, host::ToUtf8(env, message).c_str());
}

void OnRNMessage(JNIEnv* env, jclass, jlong handle, jstring message) {
  if (JniRuntime* self = FromHandle(env, handle)) vessa_on_rn_message(self->rt, host::ToUtf8(env, message).c_str());
}

void Tick(JNIEnv* env, jclass, jlong handle, jint frames) {
  if (JniRuntime* self = FromHandle(env, handle)) vessa_tick(self->rt, frames);
}

// Replaces the activity whose intent ReadExtra reads. The parameter is a local reference, valid
// for this call, so a global one is kept. Null removes the reader as well, so ReadExtra is not
// left installed without an activity.
void SetLaunchActivity(JNIEnv* env, jclass, jlong handle, jobject activity) {
  JniRuntime* self = FromHandle(env, handle);
  if (!self) return;
  if (self->activity) env->DeleteGlobalRef(self->activity);
  self->activity = activity ? env->NewGlobalRef(activity) : nullptr;
  vessa_set_launch_reader(self->rt, self->activity ? &ReadExtra : nullptr, self);
}

void ApplicationPause(JNIEnv* env, jclass, jlong handle, jboolean paused) {
  if (JniRuntime* self = FromHandle(env, handle)) vessa_application_pause(self->rt, paused);
}

void ApplicationFocus(JNIEnv* env, jclass, jlong handle, jboolean focused) {
  if (JniRuntime* self = FromHandle(env, handle)) vessa_application_focus(self->rt, focused);
}

void ApplicationQuit(JNIEnv* env, jclass, jlong handle) {
  if (JniRuntime* self = FromHandle(env, handle)) vessa_application_quit(self->rt);
}

jstring Version(JNIEnv* env, jclass) { return host::ToJava(env, vessa_version()); }

// JNINativeMethod has non-const char pointers and an untyped function pointer, hence the casts.
// They also hide any mismatch from the compiler: each signature string must agree by hand with its
// function's parameters after JNIEnv and jclass.
template <class F>
JNINativeMethod Native(const char* name, const char* signature, F* fn) {
  return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(fn)};
}

}  // namespace

// Runs once when Java loads the library. The VM is stored first, since CurrentEnv depends on it.
// The host class and onLog are optional, but a missing native class or a failed registration
// returns JNI_ERR, which makes the load fail.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
  JniGlobals& g = Globals();
  g.vm = vm;
  // A host without the class still gets a runtime; its events then fail and are logged.
  if (!g.hostClass.Load(env, g.hostClassError)) env->ExceptionClear();

  jclass native = env->FindClass(kNativeClass);
  if (!native) return JNI_ERR;
  // OnLog uses the class long after this call, when the local reference is no longer valid.
  g.nativeClass = static_cast<jclass>(env->NewGlobalRef(native));
  g.onLog = env->GetStaticMethodID(native, "onLog", "(ILjava/lang/String;)V");
  // A failed lookup leaves an exception pending, which must be cleared before RegisterNatives.
  // OnLog then drops its lines.
  if (!g.onLog) env->ExceptionClear();
  const JNINativeMethod methods[] = {
      Native("create", "(IDIILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)J", &Create),
      Native("destroy", "(J)V", &Destroy),
      Native("onMessage", "(JLjava/lang/String;)V", &OnMessage),
      Native("onRNMessage", "(JLjava/lang/String;)V", &OnRNMessage),
      Native("tick", "(JI)V", &Tick),
      Native("setLaunchActivity", "(JLjava/lang/Object;)V", &SetLaunchActivity),
      Native("applicationPause", "(JZ)V", &ApplicationPause),
      Native("applicationFocus", "(JZ)V", &ApplicationFocus),
      Native("applicationQuit", "(J)V", &ApplicationQuit),
      Native("version", "()Ljava/lang/String;", &Version),
  };
  // Explicit registration binds the functions by pointer, so they can stay in the unnamed
  // namespace without exported Java_ names.
  const jint registered = env->RegisterNatives(native, methods, sizeof methods / sizeof methods[0]);
  env->DeleteLocalRef(native);
  return registered == JNI_OK ? JNI_VERSION_1_6 : JNI_ERR;
}

// Gives back the global references taken in JNI_OnLoad. Deleting them needs this thread's env, so
// without one nothing is released.
extern "C" JNIEXPORT void JNI_OnUnload(JavaVM* vm, void*) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;
  Globals().hostClass.Unload(env);
  if (Globals().nativeClass) env->DeleteGlobalRef(Globals().nativeClass);
  Globals().nativeClass = nullptr;
}
