#pragma once
#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace host {

// The Java side of a thrown exception, as text, with the exception cleared. Empty when none was pending.
std::optional<std::string> TakeJavaException(JNIEnv* env);

// The host app's Java class and its static event method, looked up once when the library loads.
class HostClass {
 public:
  static constexpr const char* kClassName = "com/quonvalereactnativevessa/ReactNativeVessaViewManager";
  static constexpr const char* kMethodName = "sendMessageToMobileApp";

  // False, with the failure's text in error, when the host lacks the class or the method.
  bool Load(JNIEnv* env, std::string& error);
  void Unload(JNIEnv* env);
  bool Loaded() const { return method_ != nullptr; }
  // Calls the host with one event. A Java exception is cleared and its text given back.
  std::optional<std::string> Send(JNIEnv* env, std::string_view text) const;

 private:
  jclass class_ = nullptr;
  jmethodID method_ = nullptr;
};

}  // namespace host
