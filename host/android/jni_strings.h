#pragma once
#include <jni.h>

#include <string>
#include <string_view>

namespace host {

// Java strings are UTF-16; the library's texts are UTF-8. Broken sequences on either side become U+FFFD.
std::string ToUtf8(JNIEnv* env, jstring text);
// Null when the JVM could not allocate (an exception is then pending).
jstring ToJava(JNIEnv* env, std::string_view utf8);

}  // namespace host
